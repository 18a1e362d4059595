#pragma once

#include <X11/Intrinsic.h>

/// The Xt actions that the application registers at start-up, for use in the letters' translation tables.
enum class Action {
    ComboUp,
    ComboDown,
    Motion,
    MotionIconBox,
    SpinnerUp,
    SpinnerDown,
    PowerInputUp,
    PowerInputDown,
    PowerInputEscape,
    ToolBarMButton,
    ListNextItem,
    ListPrevItem,
    ListExtendNextItem,
    ListExtendPrevItem,
    ListPageUp,
    ListPageDown,
    IconBoxNext,
    IconBoxPrevious,
    NextParagraph,
    PreviousParagraph,
    Count
};

/// Supplies the procedure of an action. The class that owns the action defines one beside the procedure:
///
///     static const ActionBinding comboUp{Action::ComboUp, l_VYRDlgCombo::VYRDlgComboUpCB};
struct ActionBinding {
    ActionBinding(Action action, XtActionProc procedure);
};

void addActions(XtAppContext context);
