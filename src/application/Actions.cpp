/*
 * Registers the application's Xt actions by name while their procedures are supplied from
 * elsewhere. An ActionBinding stores a procedure in an array, and the table given to Xt holds only
 * forwarders, which look into that array when an action fires. Binding and registration may
 * therefore come in either order, and an action without a procedure does nothing.
 */
#include "application/Actions.h"

#include <array>

namespace {

// Count must stay the last enumerator, since its value sizes the array.
constexpr auto actionCount = static_cast<std::size_t>(Action::Count);

// Zero-initialised, so it is ready before any binding is constructed.
std::array<XtActionProc, actionCount> procedures;

// Each action needs a function of its own, because Xt does not tell a procedure the name it was
// called by.
template <Action action>
void forward(Widget widget, XEvent* event, String* parameters, Cardinal* count)
{
    if (const XtActionProc procedure = procedures[static_cast<std::size_t>(action)])
        procedure(widget, event, parameters, count);
}

} // namespace

ActionBinding::ActionBinding(Action action, XtActionProc procedure)
{
    procedures[static_cast<std::size_t>(action)] = procedure;
}

void addActions(XtAppContext context)
{
    static XtActionsRec table[] = {
        {"VYRDlgComboUp", forward<Action::ComboUp>},
        {"VYRDlgComboDown", forward<Action::ComboDown>},
        {"Motion", forward<Action::Motion>},
        {"MotionIconBox", forward<Action::MotionIconBox>},
        {"VYRDlgSpinnerUp", forward<Action::SpinnerUp>},
        {"VYRDlgSpinnerDown", forward<Action::SpinnerDown>},
        {"VYRDlgPowerInputUp", forward<Action::PowerInputUp>},
        {"VYRDlgPowerInputDown", forward<Action::PowerInputDown>},
        {"VYRDlgPowerInputEscape", forward<Action::PowerInputEscape>},
        {"VYRDlgToolBarMButton", forward<Action::ToolBarMButton>},
        {"ListNextItemCB", forward<Action::ListNextItem>},
        {"ListPrevItemCB", forward<Action::ListPrevItem>},
        {"ListExtendNextItemCB", forward<Action::ListExtendNextItem>},
        {"ListExtendPrevItemCB", forward<Action::ListExtendPrevItem>},
        {"ListPageUpCB", forward<Action::ListPageUp>},
        {"ListPageDownCB", forward<Action::ListPageDown>},
        {"VYRDlgIconBoxNext", forward<Action::IconBoxNext>},
        {"VYRDlgIconBoxPrevious", forward<Action::IconBoxPrevious>},
        {"VYRDlgNextParagraph", forward<Action::NextParagraph>},
        {"VYRDlgPreviousParagraph", forward<Action::PreviousParagraph>},
    };
    // An action added to the enumeration without a row here stops the build.
    static_assert(std::size(table) == actionCount);
    XtAppAddActions(context, table, actionCount);
}
