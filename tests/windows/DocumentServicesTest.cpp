// What the window base does for a top-level shell, and what a dialog asks of the document above it. The document here
// is the least that can answer.

#include "DialogBoxTest.h"

#include "VYRDlgDialogProtected.h"
#include "VYRDlgFrame.h"
#include "VYRDlgMotif.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "windows/MDIHost.h"
#include "windows/PowerInputBar.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"

#include <Xm/DrawingA.h>

using namespace rig;

namespace {

class SmallBar : public PowerInputBar {
public:
    explicit SmallBar(l_VYRDialog* window) : PowerInputBar(window, "bar", nullptr, 0) {}

    void Build() override {}
    void SetPowerInputFocus(l_VYRDlgDialog* dialog, int take) override
    {
        if (take || owner == dialog)
            owner = take ? dialog : nullptr;
    }
    l_VYRDlgDialog* GetPowerInputFocus() const override { return owner; }
    unsigned long GetPowerInputPanelVisibility(l_VYRDlgDialog* dialog) const override
    {
        return dialog == owner ? VYRDlgHide : VYRDlgShow;
    }
    l_VYRDlgList& GetPowerInputControlsList() override { return fields; }
    void UpdatePowerInput() override {}
    const VYRUnicodeString& BuildPowerInputLabel() override { return title; }
    const VYRUnicodeString& BuildPowerInputText() override { return title; }
    int ParsePowerInputText(VYRUnicodeString*, int) override { return 0; }

private:
    l_VYRDlgDialog* owner = nullptr;
    l_VYRDlgList fields;
};

class SmallDocumentLetter : public l_VYRDlgWindow, public MDIHost {
public:
    SmallDocumentLetter(VYRDialog* envelope, unsigned long style)
        : l_VYRDlgWindow(nullptr, "document", envelope, VYRDlgHide)
    {
        this->style |= style;
        theApplication()->AddWindow(this);
    }
    ~SmallDocumentLetter() override { theApplication()->RemoveWindow(this); }

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Document || l_VYRDlgWindow::IsAKindOf(code);
    }
    Widget GetBaseWidget(int) const override { return clientArea; }
    MDIHost* GetMDIClient() const override { return const_cast<SmallDocumentLetter*>(this); }
    void Build() override {}
    void manage() override { XtPopup(widget, XtGrabNone); }
    void unmanage() override { XtPopdown(widget); }
    void BuildWindow() override
    {
        built = true;
        widget = XtCreatePopupShell(name, topLevelShellWidgetClass, GetApplicationWidget(), nullptr, 0);
        clientArea = makeArea(widget, 600, 500);
        InstallDestroyHandler();
        installPopupCallback();
        InstallMoveWindowHandler(nullptr);
        takeDirty(Dirty::Size);
        update(0);
        if (maximizePending)
            Maximize();
    }

    Widget CreateDialog(l_VYRDlgDialog*, VYRString*) override
    {
        return makeArea(makeArea(clientArea, 300, 200), 300, 200);
    }
    void SetDialogPosition(l_VYRDlgDialog* dialog, int x, int y) override { x11::move(XtParent(dialog->widget), x, y); }
    void SetDialogSize(l_VYRDlgDialog* dialog, int width, int height) override
    {
        x11::resize(XtParent(dialog->widget), width, height);
        x11::resize(dialog->widget, width, height);
    }
    void SetDialogTitle(l_VYRDlgDialog*, const char* text) override { lastCall = text; }
    void MDIMaximize(VYRDlgDialog*) override { lastCall += " maximised"; }

    std::string lastCall;

private:
    static Widget makeArea(Widget parent, int width, int height)
    {
        const Widget area = x11::create(xmDrawingAreaWidgetClass, parent, "area", XmNwidth, width, XmNheight, height,
                                        XmNresizePolicy, XmRESIZE_NONE, XmNmarginWidth, 0, XmNmarginHeight, 0);
        XtManageChild(area);
        return area;
    }
};

class SmallDocument : public VYRDlgWindow {
public:
    explicit SmallDocument(VYRCommand& application, unsigned long style = 0)
        : VYRDlgWindow(nullptr, &application, "document", style)
    {
        makeTopLetter<SmallDocumentLetter>(nullptr, "document", style, this, style);
        SetRectPosition(200, 150);
    }
    SmallDocumentLetter& inner() { return *typedLetter<SmallDocumentLetter>(); }
};

using DocumentServices = DialogBoxTest;
constexpr Area screen{0, 0, 1280, 1024};

TEST_F(DocumentServices, ATopLevelWindowFollowsTheWindowManager)
{
    auto& document = *new SmallDocument(application());
    show(document);
    const Area before = areaOf(document);
    EXPECT_EQ(before, (Area{200, 150, 600, 500}));

    user.iconify(document);
    EXPECT_TRUE(document.IsMinimized());
    user.deiconify(document);
    EXPECT_FALSE(document.IsMinimized());
    EXPECT_EQ(sentBy(document), (Names{"WindMinimize", "WindRestore"}));

    user.activate(document);
    user.key("Alt+F10");
    EXPECT_TRUE(document.IsMaximized());
    document.Restore();
    settle();
    EXPECT_EQ(areaOf(document), before);
    EXPECT_EQ(sentBy(document), (Names{"WindMaximize", "WindRestore"}));

    document.Minimize();
    settle();
    document.Maximize();
    settle();
    EXPECT_EQ(frameOf(document), screen);
    EXPECT_EQ(sentBy(document), (Names{"WindMinimize", "WindMaximize"}));
}

TEST_F(DocumentServices, AFirstWindowCanOpenMaximised)
{
    auto& document = *new SmallDocument(application());
    document.Maximize();
    show(document);
    EXPECT_EQ(frameOf(document), screen);
    EXPECT_TRUE(document.IsMaximized());
    document.Restore();
    settle();
    EXPECT_FALSE(document.IsMaximized());
    EXPECT_TRUE(screen.contains(frameOf(document)));
}

TEST_F(DocumentServices, ADialogOpensAgainstTheRightEdge)
{
    auto& document = *new SmallDocument(application());
    show(document);
    VYRDlgDialog& box = makeDialog(VYRDlgAtRightEdge, "box", &document);
    show(box);
    EXPECT_EQ(areaOf(box).right(), areaOf(document).right());
    EXPECT_EQ(areaOf(box).y, areaOf(document).y);
}

TEST_F(DocumentServices, AnMDIChildLivesInAFrameOfTheClient)
{
    auto& document = *new SmallDocument(application(), VYRDlgMDIDocument);
    show(document);
    VYRDlgDialog& child = makeDialog(VYRDlgMDIChild | VYRDlgModal | VYRDlgOKButton, "child", &document);
    auto& button = addRow<VYRDlgPushButton>(child, "Inside");
    EXPECT_EQ(child.GetStyle() & (VYRDlgModal | VYRDlgOKButton | VYRDlgNoButtons), VYRDlgNoButtons);
    letter(child).SetMDIState(l_VYRDlgDialog::MDIMaximized);
    letter(child).SetMDIState(4);
    show(child);
    EXPECT_EQ(document.inner().lastCall, "child maximised");

    child.SetRectDimensions(20, 30, 400, 350);
    settle();
    EXPECT_EQ(areaOf(child), (Area{220, 180, 350, 400}));
    EXPECT_GT(areaOf(button).y, 500);
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});

    // In a dialog, the bit of an MDI document is that of the Preview button.
    VYRDlgDialog& withPreview = makeDialog(VYRDlgPreviewButton);
    EXPECT_FALSE(makeDialog(VYRDlgMDIChild, "plain", &withPreview).GetStyle() & VYRDlgMDIChild);
}

TEST_F(DocumentServices, ADyingDialogLeavesEveryDisplayPriorityList)
{
    auto& document = *new SmallDocument(application(), VYRDlgMDIDocument);
    VYRDlgDialog& first = makeDialog(VYRDlgMDIChild, "first", &document);
    VYRDlgDialog& second = makeDialog(VYRDlgMDIChild, "second", &document);
    VYRDlgDialog& above = makeDialog(VYRDlgMDIChild, "above", &document);
    first.AddChildForDisplayPriority(&above);
    second.AddChildForDisplayPriority(&above);
    second.AddChildForDisplayPriority(&first);
    first.RemoveChildForDisplayPriority(&second);

    delete &above;
    settle();
    EXPECT_TRUE(letter(first).displayPriorityChildren().empty());
    EXPECT_EQ(letter(second).displayPriorityChildren(), std::vector{&letter(first)});
}

TEST_F(DocumentServices, ALinkedDialogTakesThePowerInputUntilItDies)
{
    auto& document = *new SmallDocument(application());
    auto& bar = *new SmallBar(&document.inner());
    document.inner().SetStatusBar(&bar);
    show(document);

    VYRDlgDialog& linked = makeDialog(VYRDlgPowerInputLink, "linked", &document);
    VYRDlgDialog& plain = makeDialog(0, "plain", &document);
    VYRDlgDialog& modal = makeDialog(VYRDlgPowerInputLink | VYRDlgModal, "modal", &document);
    for (VYRDlgDialog* box : {&linked, &plain, &modal})
        show(*box);
    EXPECT_EQ(bar.GetPowerInputFocus(), &letter(linked));
    EXPECT_EQ(linked.GetVisibility(), VYRDlgHide);
    EXPECT_TRUE(isShown(plain));

    delete &linked;
    EXPECT_EQ(bar.GetPowerInputFocus(), nullptr);
    bar.Destroy(1);
    settle();
    EXPECT_EQ(plain.BuildPowerInputLabel(), "");
}

TEST_F(DocumentServices, TheEnvironmentCanLinkEveryDialogToThePowerInput)
{
    setenv("PowerInputAnyPanel", "On", 1);
    auto& document = *new SmallDocument(application(), VYRDlgMDIDocument);
    EXPECT_TRUE(makeDialog().GetStyle() & VYRDlgPowerInputLink);
    EXPECT_FALSE(makeDialog(VYRDlgMDIChild, "child", &document).GetStyle() & VYRDlgPowerInputLink);
}

TEST_F(DocumentServices, AnMDIChildFindsItsViewersHolderAsLongAsTheViewerLives)
{
    auto& document = *new SmallDocument(application(), VYRDlgMDIDocument);
    VYRDlgDialog& child = makeDialog(VYRDlgMDIChild, "child", &document);
    auto& viewer = *new VYRDlgFrame(&child, "viewer");
    new VYRDlgLabel(&viewer, "caption");
    auto& holder = *new VYRDlgMotif(&viewer, "holder");
    VYRDlgDialogProtected::SetViewer(&child, &viewer);
    EXPECT_EQ(letter(child).GetViewerAuxiliaryWindow(), holder.GetLetterObject());

    delete &viewer;
    EXPECT_EQ(letter(child).GetViewerAuxiliaryWindow(), nullptr);
}

} // namespace
