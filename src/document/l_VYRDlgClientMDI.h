#pragma once

#include "document/MDIGeometry.h"
#include "help/l_VYRDlgAccelerator.h"
#include "images/CaptionColours.h"
#include "images/Icon.h"
#include "windows/MDIHost.h"
#include "x11/Bindings.h"
#include "x11/Handles.h"
#include "x11/String.h"
#include "x11/WidgetRef.h"

#include <memory>
#include <optional>
#include <vector>

class l_VYRDlgDocument;

/// The frame of one child dialog. Callbacks may end it at any time: whoever goes on afterwards holds a reference, and
/// finds its widgets null.
struct ChildMDI : std::enable_shared_from_this<ChildMDI> {
    /// Null once the letter is being destroyed.
    l_VYRDlgDialog* dialog() const;

    l_VYRDlgDialog* letter = nullptr;
    std::uint32_t letterSerial = 0;

    x11::WidgetRef frame, work, menuButton, buttonBox, minRestButton, maxRestButton, closeButton;
    x11::String title;
    bool minimized = false;
    /// The frame's place when it is neither minimised nor maximised, and its corner when it is minimised.
    DRECT restored;
    BPoint iconCorner;

    /// The dialog's own icon on the two title colours and on the menu bar's; empty when it has none.
    x11::OwnedPixmap activeIcon, inactiveIcon, normalIcon;
    int iconHeight = 0, menuButtonWidth = 0;

    Cursor cursor = None;
    Time lastTitleClickTime = 0;
    /// Where button 1 went down on the title bar or the border.
    std::optional<BPoint> pressPoint;
    x11::Bindings bindings;
};

/// Plays window manager for the child dialogs in the work area of an MDI document.
///
/// Buttons, menus, keys and double clicks only send requests through the child; the application answers them by calling
/// the document's operations. A dialog that has no frame is ignored.
class l_VYRDlgClientMDI final : public MDIHost, AcceleratorClient {
public:
    l_VYRDlgClientMDI(Widget workArea, l_VYRDlgDocument* document);
    ~l_VYRDlgClientMDI();

    /// May be called again: it then makes the window menu, if a menu bar has come since.
    void Build();

    Widget CreateDialog(l_VYRDlgDialog* dialog, VYRString* iconName) override;
    void SetDialogPosition(l_VYRDlgDialog* dialog, int x, int y) override;
    void SetDialogSize(l_VYRDlgDialog* dialog, int width, int height) override;
    void SetDialogTitle(l_VYRDlgDialog* dialog, const char* title) override;
    void setDialogShown(l_VYRDlgDialog* dialog, bool shown) override;
    bool dictatesSize(l_VYRDlgDialog* dialog) const override;

    void MDIActivate(l_VYRDlgDialog* dialog);
    /// Null without children.
    l_VYRDlgDialog* MDIGetActive() const;
    void MDIMaximize(l_VYRDlgDialog* dialog);
    void MDIMinimize(l_VYRDlgDialog* dialog);
    void MDIRestore(l_VYRDlgDialog* dialog);
    void MDINext();
    void MDIPrevious();
    void MDITile(int how);
    void MDICascade(int how);

    /// The document's title, followed by that of a maximised child.
    void updateShellTitle();

private:
    using Child = std::shared_ptr<ChildMDI>;
    static constexpr DlgRGB activeTitle{0, 0, 80}, inactiveTitle{108, 108, 108};
    enum class State { Normal, Maximized, Minimized };
    enum class Message { Move, Size, Restore, Minimize, Maximize, Close, Next, Previous, Activate };

    void installAccelerators();
    void decorateWorkArea();
    void readIcons();
    void resize();

    Child getChildFromDialog(const l_VYRDlgDialog* dialog) const;
    Child activeChild() const { return children.empty() ? nullptr : children.front(); }
    State stateOf(const ChildMDI& child) const;
    void setActiveMDI(Child child);
    void activateWithPriorityChildren(const Child& child, std::vector<const ChildMDI*>& visited);
    void switchActive(Child active, Child previous);
    void restoreFrame();
    void withdraw(const Child& child);
    void deleteDialog(Child child);
    void sendMessage(const Child& child, Message message);

    // Frames
    void readOwnIcon(ChildMDI& child, const VYRString& iconName) const;
    void createFrame(ChildMDI& child, const VYRString& name);
    void createButtons(ChildMDI& child);
    void listenToFrame(ChildMDI& child);
    /// Gives the frame the place, the colours and the buttons of its state.
    void configureWindow(ChildMDI& child);
    void resizeWindow(ChildMDI& child, const DRECT& place);
    void setButtonsPixmap(const ChildMDI& child, State state) const;
    void setTitleColours(const ChildMDI& child) const;
    const CaptionColours& coloursOf(const ChildMDI& child) const;
    void drawShadowAndText(const ChildMDI& child) const;
    int buttonsWidth() const;
    int minimizedWidth() const;
    BSize minimumSize() const;

    // Arrangement
    DRECT getSizeAndPosition();
    std::vector<Child> livingChildren() const;
    void iconArrange();

    // The window menu
    void buildWindowMenu();
    void attachPopupMenu(const ChildMDI& child) const;
    void fillMenu(Widget pane);
    void setItemAvailability(Widget pane);
    void updateWindowMenuButton();
    void menuButtonActivate(XmPushButtonCallbackStruct* call);
    void menuactivate(Message message) { sendMessage(activeChild(), message); }
    void ExecuteAccelerator(const char* name) override;

    // The pointer
    void localActions(const Child& child, const XEvent& event);
    mdi::Sector getSector(const ChildMDI& child, BPoint onScreen) const;
    void setCursor(ChildMDI& child, mdi::Sector sector);
    void buttonPress(const Child& child, const XButtonEvent& press);
    void motion(const Child& child, const XMotionEvent& event);
    void enterGrabLoop(ChildMDI& child, BPoint start, BPoint pointer);

    l_VYRDlgDocument* document;
    x11::WidgetRef workArea;
    BSize workSize;
    bool needsBuild = true;

    /// In the order of activation: the first is the active one.
    std::vector<Child> children;
    std::vector<Child> hiddenChildren;
    /// Whichever child is active covers the work area.
    bool maximized = false;
    /// Both coordinates of the place offered to the next child.
    int nextOffset = 0;

    CaptionColours activeColours, inactiveColours;
    Icon minimizeIcon, maximizeIcon, restoreIcon, closeIcon, windowMenuIcon;
    int titleHeight = 0;

    x11::WidgetRef windowMenuButton, popupMenu;
    l_VYRDlgAccelerator closeKey{nullptr, this}, nextKey{nullptr, this}, nextTabKey{nullptr, this};
    x11::Bindings bindings;
};
