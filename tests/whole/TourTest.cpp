/*
 * Takes the gallery through a long session by mouse and keyboard while it is recorded, then
 * replays the record and expects the same notifications and the same final values. Tour listens to
 * the objects as they appear and collects what they send; recordedNotifications narrows this to
 * what the record holds, and finalValues prints the tree of objects below the document. The
 * capture leaves both texts in files, with which the replay compares its own. The steps share one
 * girder, so their order matters.
 */
#include "GalleryTest.h"

#include "help/HelpShell.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgCheckItem.h"
#include "VYRDlgCombo.h"
#include "VYRDlgEditor.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgMultiList.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgRadioItem.h"
#include "VYRDlgScrollBar.h"
#include "VYRDlgSelectorList.h"
#include "VYRDlgSlider.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgStatusBar.h"

#include <algorithm>
#include <filesystem>
#include <set>

using namespace rig;
using namespace std::chrono_literals;

namespace {

// An object on its way out may have no path any more but can still send, so a fixed word stands in
// for it.
std::string pathOf(VYRCommand& command)
{
    const VYRString* path = VYRRecord::GetMain()->GetPathFromCmd(&command);
    return path ? path->str() : "(dying)";
}

// Prints nothing for an object of another type, so printValues can try every getter on every
// object. Through std::invoke the getter may be a member function or a lambda.
template <class Object, class Getter>
void printIfA(std::ostream& out, VYRDialog& object, Getter getter)
{
    if (auto* typed = dynamic_cast<Object*>(&object))
        out << " = " << std::invoke(getter, *typed);
}

/// A line for the object and for each of its descendants.
void printValues(std::ostream& out, VYRDialog& object)
{
    // A checked button might give: path 'Clamped ends' 1 1 = 1, with the title in quotes, then
    // visibility, sensitivity and the value.
    out << pathOf(object) << " '" << object.GetTitle().str() << "' " << object.GetVisibility() << ' '
        << object.GetSensitivity();
    printIfA<VYRDlgCheckButton>(out, object, &VYRDlgCheckButton::GetState);
    printIfA<VYRDlgRadioButton>(out, object, &VYRDlgRadioButton::GetState);
    printIfA<VYRDlgCheckItem>(out, object, &VYRDlgCheckItem::GetState);
    printIfA<VYRDlgRadioItem>(out, object, &VYRDlgRadioItem::GetState);
    printIfA<VYRDlgSpinner>(out, object, &VYRDlgSpinner::GetValue);
    printIfA<VYRDlgSlider>(out, object, &VYRDlgSlider::GetCurrentValue);
    printIfA<VYRDlgScrollBar>(out, object, &VYRDlgScrollBar::GetScrollPos);
    printIfA<VYRDlgCombo>(out, object, &VYRDlgCombo::GetSelect);
    printIfA<VYRDlgIconBox>(out, object, &VYRDlgIconBox::GetSelect);
    printIfA<VYRDlgSelectorList>(out, object, &VYRDlgSelectorList::GetSelectCount);
    printIfA<VYRDlgMultiList>(out, object, &VYRDlgMultiList::GetSelectCount);
    // Texts go through a lambda, which turns the toolkit's string into a std::string that the
    // stream can print.
    printIfA<VYRDlgEditor>(out, object, [](VYRDlgEditor& editor) { return editor.GetText().str(); });
    printIfA<VYRDlgStatusBar>(out, object, [](VYRDlgStatusBar& bar) { return bar.GetPowerInputText().str(); });
    out << '\n';
    // Depth first and in child order, so a replay that builds the same children in another order
    // gives another text.
    for (int child = 0; child < object.GetChildCount(); ++child)
        printValues(out, *object.GetChildFromChildNumber(child));
}

// Cuts out the value between quotes. For the key command, the pattern "command":" has 7 + 4 = 11
// characters; found at position 1, it puts the start at 12, and the text runs to the next quote.
// The key must be in the line, with no space after the colon, and the value ends at its first
// quote, even an escaped one.
std::string textAfter(const std::string& line, const std::string& key)
{
    const size_t start = line.find('"' + key + "\":\"") + key.size() + 4;
    return line.substr(start, line.find('"', start) - start);
}

class Tour : public GalleryTest {
protected:
    Tour()
    {
        // Replaces the factory that the constructor of GalleryTest has just set. The listener is
        // added before anything else can use the application, so it is there from the first
        // notification on.
        makeApplication = [this] {
            auto* application = new gallery::Gallery;
            // Not tied to one sender: whoever is heard here is handed to listenTo, which goes on
            // to the descendants.
            application->AddAnalyseNotificationCB(nullptr, nullptr,
                                                  [this](VYRCommand* sender, VYRNotification*) { listenTo(*sender); });
            return application;
        };
    }

    /// The gallery takes its notifications at their senders, so all are listened to once their father has been built.
    void listenTo(VYRCommand& object)
    {
        // An address alone does not identify an object, as a new one may be built where an old one
        // died. The weak reference is empty by then, so the newcomer gets its callback, while an
        // object that still lives does not get a second one and is not heard twice.
        if (VYRWeak<VYRCommand>& known = heardOf[&object]; !known) {
            known = &object;
            object.AddAnalyseNotificationCB(&object, nullptr,
                                            [this](VYRCommand* sender, VYRNotification* notification) {
                                                // The path is turned into text at once, since the
                                                // sender may be gone when the lines are compared.
                                                heard.push_back(pathOf(*sender) + " " + notification->IsA());
                                            });
        }
        // Done for known objects too, as they may have gained children since the last call.
        if (auto* father = dynamic_cast<VYRDialog*>(&object))
            for (int child = 0; child < father->GetChildCount(); ++child)
                listenTo(*father->GetChildFromChildNumber(child));
    }

    /// What was heard of the kinds that the record holds, a line for each. A combo's close-up is left out: it is
    /// recorded, but by design a replay does not send it.
    std::string recordedNotifications() const
    {
        // Holds pairs of path and notification, each once. It serves as a filter only: order and
        // number of the lines come from what was heard, so a notification sent three times gives
        // three lines if the record names it at all.
        std::set<std::string> recorded;
        std::istringstream record(readFile(recordFile()));
        for (std::string line; std::getline(record, line);)
            if (line.starts_with("{\"command\""))
                recorded.insert(textAfter(line, "command") + " " + textAfter(line, "notification"));
        std::string lines;
        for (const std::string& line : heard)
            if (recorded.contains(line) && !line.ends_with("ComboCloseUpNotification"))
                lines += line + "\n";
        return lines;
    }

    // Calling bench settles the program first, so the values are read after pending work.
    std::string finalValues()
    {
        std::ostringstream out;
        printValues(out, bench());
        return out.str();
    }

    // Ctrl+slash selects the whole text in a Motif field, so the typing replaces it instead of
    // adding to it. The line feed at the end enters the value.
    void retype(Spot field, const std::string& text)
    {
        user.click(field);
        user.key("Ctrl+slash");
        user.type(text + "\n");
    }

    // Hands the actions the path of the topic's dialog with a slash at its end, ready for a name
    // to follow. The dialog must still be open after them, or there would be no Close to click.
    void visit(const std::string& topic, const std::function<void(const std::string& in)>& actions)
    {
        choose("Topics", topic);
        actions(topic + "/");
        EXPECT_TRUE(isShown(at(topic))) << topic;
        user.click(labelled(topic, "Close"));
    }

    void designTheGirder()
    {
        const std::string design = "Girder/Panel/Design/";
        // The click gives the spinner the focus, and two steps up must end at a depth of 0.45.
        user.click(at(design + "Depth"));
        for (int step = 0; step < 2; ++step)
            user.key("Up");
        EXPECT_DOUBLE_EQ(bench().girder().depth, 0.45);

        // Tried before the span grows, the weaker steel passes. A failed check would raise an easy warning, which a
        // click closes: a replay, which repeats notifications and not clicks, would end with it still open.
        const Area material = areaOf(at(design + "Material"));
        // Opens the list at the arrow on the right, then clicks 30 pixels below the lower edge of
        // the combo, a point outside its area where the second line lies: material 1.
        user.click(material.at(material.width - 10, material.height / 2));
        user.click(material.at(30, material.height + 30));
        EXPECT_EQ(bench().girder().material, 1);
        user.click(at("Edit/Undo"));
        EXPECT_EQ(bench().girder().material, 0);

        // The field takes millimetres and the girder keeps metres: 10000 becomes 10.
        // placeTheTrolley relies on this span.
        retype(at(design + "Span"), "10000");
        EXPECT_EQ(bench().girder().span, 10);
        user.click(at("File/Keep a snapshot"));

        const Area box = areaOf(at("Model/Sections"));
        // Press, glide and release make one movement: the palette opens under the held button, and
        // the member where it is let go is chosen.
        user.press(box.at(box.width - 4, 12));
        user.glideTo(at("Model/Sections/Tube"));
        user.release();
        EXPECT_EQ(bench().girder().section, 1);
        user.key("Ctrl+r");
        EXPECT_EQ(bench().girder().section, 0);
        // The menu item and the tool bar button show one state. It is set through the first and
        // read at the second, then cleared through the second.
        choose("Model", "Clamped ends");
        EXPECT_TRUE(bench().girder().clamped);
        EXPECT_EQ(at<VYRDlgCheckButton>("Model/Clamped ends").GetState(), VYRDlgChecked);
        user.click(at("Model/Clamped ends"));
        EXPECT_FALSE(bench().girder().clamped);
    }

    void placeTheTrolley()
    {
        user.click(at("Elevation/Drawing"), 3);
        user.pause(250ms); // Motif takes an earlier release for the end of the press that posted the menu.
        user.click(at("Elevation/Trolley/Trolley at a quarter"));
        EXPECT_EQ(bench().girder().trolley, 0.25);

        user.click(at("Model/Trolley load..."));
        screenshot("tour-power-input");
        // Load and position in one line. The 4000 mm on the span of 10 m, set by designTheGirder,
        // put the trolley at 4 / 10 = 0.4; with another span the same text would give another
        // fraction.
        retype(find(at("Status"), "StatusPowerInputText"), "100000,4000");
        EXPECT_EQ(bench().girder().load, 100e3);
        EXPECT_EQ(bench().girder().trolley, 0.4);
        EXPECT_TRUE(findLabelled(at("Status"), "Command")) << "the closed dialog keeps the power input";
    }

    void lookAround()
    {
        for (const char* tool : {"Zoom out", "Mesh", "Fit all"})
            user.click(at(std::string("View/") + tool));
        choose("View", "Imperial units");
        user.click(at("Stations/Table"));
        EXPECT_EQ(bench().MDIGetActive(), &at("Stations"));
        // The title belongs to the frame around the view, which is the parent of the view's
        // widget. The area is asked at each call because the frames move and change size.
        const auto titleOf = [](const char* view) { return areaOf(XtParent(Thing(at(view)).widget)).at(200, 12); };
        user.doubleClick(titleOf("Elevation"));
        const Area maximised = areaOf(at("Elevation"));
        // This spot near the upper right corner restores the view, which must then be lower than
        // when it was maximised.
        user.click(maximised.at(maximised.width - 26, 8));
        EXPECT_LT(areaOf(at("Elevation")).height, maximised.height);
        choose("Window", "Stations");
        EXPECT_EQ(bench().MDIGetActive(), &at("Stations"));
        choose("Window", "Elevation");
        // Goes back to metric before placeTheTrolley types a position in millimetres.
        choose("View", "Metric units");
    }

    void visitTheTopics()
    {
        visit("Values and units", [this](const std::string& in) {
            retype(at(in + "Beam/Name"), "Runway beam");
            retype(at(in + "Beam/Span"), "7200");
            for (const char* button : {"Metres", "Wind load", "Millimetres"})
                user.click(at(in + "Units and loads/" + button));
            // Clicks near the right end of the scroll bar, which changes the position that
            // finalValues prints for it.
            const Area scrollBar = areaOf(at(in + "Analysis/Trolley position"));
            user.click(scrollBar.at(scrollBar.width - 40, scrollBar.height / 2));
        });
        visit("Layout and scrolling", [this](const std::string& in) {
            user.click(at(in + "Load cases/View/Cases/Remove#2"));
            user.click(at(in + "Load cases/Add a case"));
        });
        visit("Splitters and tabs", [this](const std::string& in) {
            user.click(at(in + "Columns/Settings/Solver/Nonlinear"));
            user.click(labelled(in + "Columns/Settings", "Material"));
            retype(at(in + "Columns/Settings/Material/Grade"), "S460");
        });
        visit("Combos, lists and trees", [this](const std::string& in) {
            user.click(areaOf(at(in + "Load cases/Loads")).at(20, 55));
            retype(at(in + "Properties/Thickness"), "5");
        });
        visit("Table", [this](const std::string& in) {
            user.click(labelled(in + "Load cases", "Load case"));
            user.click(at(in + "Load cases"));
        });
        visit("Message boxes and files", [this](const std::string& in) {
            // What opens on top is dealt with before the next step: the question gets its No and
            // the file chooser its Cancel, and only then does visit look for Close.
            user.click(at(in + "Message boxes/Question"));
            user.click(labelled(in + "Message boxes/Question/message", "No"));
            user.click(at(in + "File dialogs/Open a model"));
            user.click(labelled(in + "File dialogs/Open a model/chooser", "Cancel"));
        });
        visit("Designer preview", [this](const std::string& in) {
            user.click(at(in + "Preview the weld dialog"));
            user.click(labelled(in + "Weld", "Preheat"));
            user.click(labelled(in + "Weld", "Close"));
        });
    }

    // Keyed by address; the weak reference tells whether the object once met there is still alive.
    std::map<VYRCommand*, VYRWeak<VYRCommand>> heardOf;
    Names heard;
};

} // namespace

TEST_F(Tour, ReplaysTheSame)
{
    // The results are handed over in files, which both the test and the replay can read. Girder
    // before trolley is required, because the trolley's fraction depends on the new span.
    capture([this] {
        bench();
        visitTheTopics();
        designTheGirder();
        lookAround();
        placeTheTrolley();
        // tools/headless-demo knows the end of the tour by this dialog.
        choose("Topics", "Buttons and labels");
        writeFile("notifications", recordedNotifications());
        writeFile("values", finalValues());
    });
    // A capture that went wrong is no measure for a replay, so the test ends here.
    ASSERT_FALSE(HasFailure());

    const std::string notifications = readFile(scratchFolder() + "/notifications");
    // Two empty texts would be equal as well. The lower bound makes sure that there is something
    // to compare.
    EXPECT_GT(std::ranges::count(notifications, '\n'), 60);
    // The first function does nothing: no mouse or key is used here, and what happens comes from
    // the record alone.
    EXPECT_SUCCEEDS(replay([] {},
                           [&] {
                               EXPECT_FALSE(VYRRecord::GetMain()->HasFailed());
                               EXPECT_EQ(recordedNotifications(), notifications);
                               EXPECT_EQ(finalValues(), readFile(scratchFolder() + "/values"));
                               EXPECT_FALSE(HelpShell) << "the capture ended without a help or warning pop-up";
                           }));
    // Copies the record to the path in the variable, over any older copy, but only if the test has
    // passed.
    if (const char* copy = getenv("VYR_KEEP_TOUR"); copy && !HasFailure())
        std::filesystem::copy(recordFile(), copy, std::filesystem::copy_options::overwrite_existing);
}
