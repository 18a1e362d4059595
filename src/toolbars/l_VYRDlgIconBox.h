#pragma once

#include "controls/DragGesture.h"
#include "core/l_VYRDlgBox.h"
#include "x11/Grab.h"

class l_VYRDlgToolBar;

/// A button whose one real child is a tool bar, the palette. The members are the palette's children, and know the box
/// only as their originalFather.
class l_VYRDlgIconBox : public l_VYRDlgBox {
public:
    l_VYRDlgIconBox(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::IconBox || l_VYRDlgBox::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;
    void Paint() override;
    void Destroy(unsigned char really) override;
    int Reparent(l_VYRDialog* newFather) override;
    /// A button can have no children, so 0 gives the father's widget; any other value gives the button.
    Widget GetBaseWidget(int which) const override { return which == 0 && father ? father->GetBaseWidget(0) : widget; }
    void GetRectDimensions(int* x, int* y, int* height, int* width) override;
    void GetRectDimensions(DRECT* dimensions) override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // ---- The members

    void addChild(l_VYRDialog* child) override;
    void removeChild(l_VYRDialog* child) override;
    int GetChildCount() const override;
    int GetChildNumberFromChild(VYRDialog* child) const override;
    VYRDialog* GetChildFromChildNumber(int number) const override;

    int GetSelect() const { return selected; }
    int selectIndex(int index, int notify);
    int selectName(const VYRString& memberName, int notify);
    void SetSelect(Widget button, int notify) override;
    /// The first button from the selected member on; null when there is none or it has no widget.
    l_VYRDialog* GetSelectedButton() const;

    void UpdateIcon() override { invalidate(IconStateDirty); }
    void UpdateHelp() override { invalidate(HelpDirty); }
    void UpdateChildSensitivity(l_VYRDialog* member) override;

    // ---- The palette

    void SetNumIconPerRow(int count);
    int GetNumIconPerRow() const { return iconsPerRow; }
    unsigned long GetLayoutDirection() const;
    /// Leaves a palette alone that has been torn off.
    void popdown() override;

    static void MotionCB(Widget source, XEvent* event, String*, Cardinal*);
    static void NextItemCB(Widget source, XEvent* event, String*, Cardinal*);
    static void PreviousItemCB(Widget source, XEvent* event, String*, Cardinal*);

    static inline Cursor CrossCursor = None;

private:
    static constexpr Dirty::Bits SelectionDirty = 0x2000;
    static constexpr Dirty::Bits IconStateDirty = 0x4000000;
    static constexpr Dirty::Bits HelpDirty = 0x80000000;

    class PaletteLoop;

    ListView<l_VYRDialog> members() const;
    void createPalette();
    void createButton();
    void measure();

    bool isSet() const;
    void showSelection();
    void showTitleOf(l_VYRDialog& button);
    void showState(bool underPointer);
    void DifferedUpdateHelp();
    void followPointer(XEvent* crossing);

    /// Runs a member as if it had been clicked.
    void run(l_VYRDialog& member, XEvent* event);
    void buttnPressed(XmAnyCallbackStruct* call);
    void walk(int step, XEvent* event);
    void Motion(XEvent* event);

    void popup(Widget, XEvent* event, Boolean* continueDispatch);
    bool openPalette(BPoint pointer);
    void tearOff();

    int selected = 0;
    int iconsPerRow = 0;
    bool ownHelp = false;
    bool inToolbar = false;
    l_VYRDlgToolBar* palette = nullptr;
    bool creatingPalette = false;
    /// Held while the palette is popped up.
    x11::Grab grab;
    bool pressReachedButton = false;
    DragGesture dragGesture;
};
