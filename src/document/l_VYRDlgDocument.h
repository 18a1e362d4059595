#pragma once

#include "VYRSysWeakRef.h"
#include "toolbars/l_VYRDlgDockBar.h"
#include "windows/l_VYRDlgWindow.h"

#include <string_view>

class VYRDlgDocument;
class l_VYRDlgClientMDI;
class l_VYRDlgToolBar;
class l_VYRInteractiveApplication;

/// A top-level shell around a Motif main window. Under the menu bar lies the client area, which the letter tiles itself
/// with four dock bars, the work area between them, and the status area below.
class l_VYRDlgDocument : public l_VYRDlgWindow {
public:
    /// For GetBaseWidget, beside documentClientArea. Any other value gives the work area.
    static constexpr int documentMainWindow = 1, documentStatusArea = 4;

    l_VYRDlgDocument(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgDocument* envelope,
                     unsigned long style);
    ~l_VYRDlgDocument() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Document || l_VYRDlgWindow::IsAKindOf(code);
    }
    /// A document is built by BuildWindow, when it is first shown.
    void Build() override {}
    void BuildWindow() override;
    void update(unsigned long flags) override;
    void manage() override;
    void unmanage() override;
    Widget GetBaseWidget(int which) const override;
    void EnableThreeButton() override { InstallThreeButtonHandler(mainWindowWidget); }

    void Resize() override;
    void SetWindowMinSize() override;

    void ClickOnLogo();
    /// Sends the session notification; answers as `Advise` does, false once a callback has deleted the document.
    bool OnSessionEvent();

    // ---- The status bar

    void SetStatusBarText(const VYRUnicodeString& text) override;
    void SetStatusBarTemporaryText(const VYRUnicodeString& text) override;
    void ModifyPowerInput() override;

    // ---- Focus

    void focus(XEvent* event) override;
    VYRDlgWindow* GetHybridActiveWindow() override;
    void SetHybridActiveWindow(VYRDlgWindow* window) override;
    /// Lets go of the hybrid active window if it is this one, or has been deleted.
    void forgetHybridActiveWindow(const VYRDlgWindow* window);
    void SetDelAccelActive(unsigned char active) { sDelAccelActive = active; }
    static unsigned char IsDelAccelActive() { return sDelAccelActive; }

    // ---- Tool bars

    void addToolBar(l_VYRDlgToolBar* toolBar);
    void removeToolBar(l_VYRDlgToolBar* toolBar);
    /// Has the next update place every tool bar, and lay the window out again.
    void ToolBarChanged() override { invalidate(ToolBarsDirty); }
    void RecalcLayout() { ToolBarChanged(); }
    void updateToolBarList();
    /// The top one for an id that is no other edge's.
    l_VYRDlgDockBar* GetControlBar(int id);
    /// The first dock bar among `sides` that an outline on the screen reaches; null when there is none.
    l_VYRDlgDockBar* CanDock(const BRect& outline, unsigned sides);
    void DockControlBar(l_VYRDlgToolBar* toolBar, int id) { GetControlBar(id)->DockControlBar(toolBar); }
    /// (0, 0) has a place chosen.
    void FloatControlBar(l_VYRDlgToolBar* toolBar, BPoint corner);

    const VYRString& GetToolBarContext() const { return toolBarContext; }
    void ChangeToolBarContext(const VYRString& context, VYRBaseUnknown** members = nullptr, int count = 0);
    void ResetIconBoxToolBars();

    void HideToolBars(unsigned char hide);
    unsigned char GetHideToolBars() const { return hideToolBars; }

    // ---- MDI

    int IsMDI() const { return style & VYRDlgMDIDocument; }
    MDIHost* GetMDIClient() const override;
    void MDIActivate(VYRDlgDialog* child);
    VYRDlgDialog* MDIGetActive() const;
    void MDIMaximize(VYRDlgDialog* child) override;
    void MDIMinimize(VYRDlgDialog* child) override;
    void MDIRestore(VYRDlgDialog* child) override;
    void MDINext();
    void MDIPrevious();
    void MDITile(int mode);
    void MDICascade(int mode);
    void MDIIconArrange() {}
    void ActiveMDIChildChanged();
    /// Carries out the calls of MDIRestore that wait for the next update.
    void applyPendingRestores();

    // ---- File drops, capture and replay

    void AcceptFileDrop(unsigned char accept) { acceptFileDrop = accept; }
    /// Sends the names in a dropped value, which need not end in a NUL.
    void TransferProc(Atom type, std::string_view value);
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // ---- For the letter of the immersive look, which derives from this one

    virtual void ShowRegularUI(unsigned char show);
    virtual void ConditionalShowRegularUI(unsigned char show);
    int Is2TimesMaximized() const { return 0; }
    void OnTimer() {}
    void HideToolBars1(unsigned char) {}

    static inline unsigned char sFocusTheftActive = 1;
    static inline unsigned char sDelAccelActive = 1;
    /// Set for good once a document has an MDI client.
    static inline unsigned char ModeMDI = 0;

    std::vector<l_VYRDlgToolBar*> toolBars;
    bool dockingEnabled = true;
    /// An MDI document has the keyboard focus.
    bool mdiFocus = false;

protected:
    std::unique_ptr<l_VYRDlgClientMDI> mdiClient;
    unsigned char regularUIShown = 1;

private:
    static constexpr Dirty::Bits ToolBarsDirty = 0x4000000;
    static constexpr Dirty::Bits RestoresDirty = 0x10000000;

    enum Side { Top, Bottom, Left, Right };
    /// What each dock bar needs, by Side.
    using DockSizes = std::array<BSize, 4>;

    bool isEmbedded() const override;
    void createShell();
    void createAreas();
    void buildChildren();
    void applySize();
    void applyIcon();
    void manageAreas();
    void publish(const char* event);

    bool hasLayout() const { return layoutManager && !IsMDI(); }
    BSize measureDockBar(Side side, int length);
    DockSizes sizeToContents();
    DockSizes sizeToMainWindow();
    void placeAreas(const DockSizes& docks);
    void placeDockBar(Side side, const DRECT& place, BSize needed);

    void createDockBars();
    /// For walks that can reach a client's callback.
    void forEachToolBar(const std::function<void(l_VYRDlgToolBar&)>& visit);
    void placeToolBar(l_VYRDlgToolBar& toolBar);
    bool isWithinReach(l_VYRDlgToolBar& toolBar) const;
    void hideFloatingFrames();
    void releaseToolBars();
    bool IconBoxToolbarBelongingToAContextToolBar(const l_VYRDlgToolBar& toolBar) const;
    void saveContextPositions();
    void enterContext();
    void announceToolBarConfiguration();

    bool prepareMDIArrangement();

    void registerDropSite();
    bool sendDroppedFile(const VYRString& fileName);

    x11::WidgetRef mainWindowWidget, workArea, statusArea;
    /// By Side.
    l_VYRDlgDockBar dockBars[4]{l_VYRDlgDockBar(this), l_VYRDlgDockBar(this), l_VYRDlgDockBar(this),
                                l_VYRDlgDockBar(this)};
    VYRString toolBarContext;
    std::vector<VYRWeak<VYRDlgToolBar>> contextToolBars;
    BSize menuBarSize, workAreaSize;

    std::vector<VYRWeak<VYRDlgDialog>> pendingRestores;
    VYRWeak<VYRDlgWindow> hybridActiveWindow;
    unsigned char acceptFileDrop = 1;
    unsigned char hideToolBars = 0;
};
