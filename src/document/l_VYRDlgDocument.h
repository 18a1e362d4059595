#pragma once

#include "VYRSysWeakRef.h"
#include "document/MDIClient.h"
#include "windows/l_VYRDlgWindow.h"

#include <string_view>

class VYRDlgDocument;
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
    void OnSessionEvent();

    // ---- Focus

    void focus(XEvent* event) override;
    VYRDlgWindow* GetHybridActiveWindow() override;
    void SetHybridActiveWindow(VYRDlgWindow* window) override;
    void SetDelAccelActive(unsigned char active) { sDelAccelActive = active; }
    static unsigned char IsDelAccelActive() { return sDelAccelActive; }

    // ---- Tool bars

    void addToolBar(l_VYRDlgToolBar* toolBar);
    void removeToolBar(l_VYRDlgToolBar* toolBar);
    /// Has the next update place every tool bar, and lay the window out again.
    void ToolBarChanged() override { invalidate(ToolBarsDirty); }
    void RecalcLayout() { ToolBarChanged(); }
    void updateToolBarList();
    void HideToolBars(unsigned char hide);
    unsigned char GetHideToolBars() const { return hideToolBars; }

    // ---- MDI

    int IsMDI() const { return style & VYRDlgMDIDocument; }
    MDIHost* GetMDIClient() const override { return mdiClient.get(); }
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

    /// As l_VYRDlgToolBar pointers.
    l_VYRDlgList toolBars;
    bool dockingEnabled = true;
    /// An MDI document has the keyboard focus.
    bool mdiFocus = false;

protected:
    std::unique_ptr<MDIClient> mdiClient;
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
    int statusHeight() const;
    BSize measureDockBar(Side side, int length);
    DockSizes sizeToContents();
    DockSizes sizeToMainWindow();
    void placeAreas(const DockSizes& docks);
    void placeDockBar(Side side, const DRECT& place, BSize needed);

    void createDockBars();
    /// The outermost widget of a dock bar.
    Widget dockBarArea(Side side) const;
    /// Arranges a dock bar's tool bars for the present length of its area, and answers the size that they need.
    BSize layOutDockBar(Side side);
    void announceToolBarConfiguration();

    bool prepareMDIArrangement();
    void applyPendingRestores();

    void registerDropSite();
    bool sendDroppedFile(const VYRString& fileName);

    x11::WidgetRef mainWindowWidget, workArea, statusArea;
    std::array<x11::WidgetRef, 4> dockAreas;
    BSize menuBarSize, workAreaSize;

    std::vector<VYRWeak<VYRDlgDialog>> pendingRestores;
    VYRWeak<VYRDlgWindow> hybridActiveWindow;
    unsigned char acceptFileDrop = 1;
    unsigned char hideToolBars = 0;
};
