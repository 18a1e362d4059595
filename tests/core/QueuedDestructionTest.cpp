/*
 * Checks what happens when widgets are queued for destruction and the queue is emptied with the
 * next update. The fixture shows a parent with numbered children, queues some of them, and records
 * each death through a destroy callback that also compares the parent's child list with the set of
 * those still alive. Tests hook into that callback to destroy or create widgets while the queue is
 * being worked off. The last test does the same from outside, by deleting many labels in a click
 * handler.
 */
#include "core/CoreTest.h"

#include "VYRDlgLabel.h"
#include "core/WidgetToDestroy.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <Xm/BulletinB.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/LabelG.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

/// Plain Motif children in a shown window, some of which the test queues for destruction. Every destroy callback
/// notes the widget's name, and checks that its parent still lists every child that has not gone yet.
class QueuedDestruction : public CoreTest {
protected:
    /// Children named "c0", "c1", ... placed one below the other; the odd ones are gadgets.
    Widget showParent(WidgetClass parentClass, int count)
    {
        // The queue is flushed with the update of the windows, so there must be one.
        dialog();
        // A test may call showParent several times, once for each parent class for example, so the
        // records of the last round must go first.
        destroyed.clear();
        living.clear();
        const Widget shell =
            XtCreatePopupShell("window", topLevelShellWidgetClass, l_VYRDialog::GetApplicationWidget(), nullptr, 0);
        x11::set(shell, XmNx, 60, XmNy, 60);
        parent = x11::create(parentClass, shell, "parent", XmNwidth, 200, XmNheight, 40 * count);
        for (int i = 0; i < count; ++i) {
            const std::string name = "c" + std::to_string(i);
            const Widget child =
                x11::create(i % 2 ? xmLabelGadgetClass : xmLabelWidgetClass, parent, name.c_str(), XmNy, 40 * i);
            // The callback gets the fixture as its client data and casts it back in
            // noteDestruction. The child enters the living set at once, because the set has to
            // match the parent's list at every death.
            XtAddCallback(child, XmNdestroyCallback, noteDestruction, this);
            living.insert(child);
            XtManageChild(child);
        }
        XtManageChild(parent);
        XtPopup(shell, XtGrabNone);
        rig::settle();
        return parent;
    }

    // The index counts in the parent's present list, so it shifts once a child has gone: after c1
    // is destroyed, child(1) is c2. Fetch the widgets that a test needs before the first one goes.
    Widget child(int index) const { return x11::childrenOf(parent)[index]; }

    // destroyWidgetLater only puts the widgets in the queue. The update registered after it
    // empties the queue, and settling lets that update run before the test looks at the result.
    void queue(std::initializer_list<Widget> widgets)
    {
        for (const Widget widget : widgets)
            destroyWidgetLater(widget);
        l_VYRDialog::registerDifferUpdate();
        rig::settle();
    }

    Names namesOfChildren() const
    {
        Names names;
        for (const Widget each : x11::childrenOf(parent))
            names.emplace_back(XtName(each));
        return names;
    }

    // Starts as a function that does nothing, since noteDestruction calls it without a test and an
    // empty std::function would throw.
    std::function<void(Widget)> whenDestroyed = [](Widget) {};
    Widget parent = nullptr;
    Names destroyed;
    std::set<Widget> living;

private:
    static void noteDestruction(Widget widget, XtPointer test, XtPointer)
    {
        auto& self = *static_cast<QueuedDestruction*>(test);
        self.destroyed.emplace_back(XtName(widget));
        // The dying widget leaves the set before the comparison, because Xt takes a child out of
        // its parent's list before it calls the child's destroy callbacks.
        self.living.erase(widget);
        // Once the parent itself is being destroyed, its list says nothing useful and is not
        // compared.
        if (x11::isLive(self.parent)) {
            const std::span<Widget> listed = x11::childrenOf(self.parent);
            EXPECT_EQ(std::set<Widget>(listed.begin(), listed.end()), self.living) << XtName(widget);
        }
        // The hook comes last, as it may destroy the parent or change its children, which would
        // upset the comparison above.
        self.whenDestroyed(widget);
    }
};

/// The removal procedures of a class and of all it inherits from.
std::vector<void (*)(Widget)> removalsOf(WidgetClass widgetClass)
{
    // The walk goes up the superclass chain and ends with Composite itself, so the class given
    // must descend from Composite. Comparing the result before and after a flush shows whether any
    // class record was left changed.
    std::vector<void (*)(Widget)> removals;
    for (WidgetClass each = widgetClass;; each = each->core_class.superclass) {
        removals.push_back(reinterpret_cast<CompositeWidgetClass>(each)->composite_class.delete_child);
        if (each == compositeWidgetClass)
            return removals;
    }
}

TEST_F(QueuedDestruction, SiblingsGoInTheirOrderAndTheParentKeepsTheOthersInTheirs)
{
    for (const WidgetClass parentClass : {xmDrawingAreaWidgetClass, xmBulletinBoardWidgetClass, xmFormWidgetClass}) {
        SCOPED_TRACE(parentClass->core_class.class_name);
        showParent(parentClass, 8);
        // Taken only after a parent of this class exists, because Xt fills in inherited procedures
        // when it first initializes a class.
        const auto removals = removalsOf(parentClass);
        // The order is mixed on purpose: the deaths must follow the queue, not the child list,
        // while c0, c3 and c6 keep their places relative to each other.
        queue({child(5), child(1), child(2), child(7), child(4)});
        EXPECT_EQ(destroyed, (Names{"c5", "c1", "c2", "c7", "c4"}));
        EXPECT_EQ(namesOfChildren(), (Names{"c0", "c3", "c6"}));
        EXPECT_EQ(removalsOf(parentClass), removals);
        for (const Widget each : x11::childrenOf(parent))
            EXPECT_TRUE(XtIsManaged(each)) << XtName(each);
    }
}

TEST_F(QueuedDestruction, ACallbackMayDestroyTheParentOrItsWindow)
{
    for (const bool wholeWindow : {false, true}) {
        SCOPED_TRACE(wholeWindow ? "window" : "parent");
        showParent(xmDrawingAreaWidgetClass, 6);
        whenDestroyed = [&](Widget widget) {
            // c1 is first in the queue, so the parent goes while c2, c3 and c5 are still waiting
            // in it.
            if (std::string(XtName(widget)) == "c1")
                XtDestroyWidget(wholeWindow ? XtParent(parent) : parent);
        };
        queue({child(1), child(2), child(3), child(5)});
        // Four children were queued, but c0 and c4 go down with the parent, which makes six. A
        // widget destroyed twice would raise the count.
        EXPECT_EQ(destroyed.size(), 6);
        EXPECT_EQ(destroyed.front(), "c1");
        EXPECT_TRUE(living.empty());
        // The lambda refers to this round's wholeWindow and must not outlive the round.
        whenDestroyed = [](Widget) {};
    }
}

TEST_F(QueuedDestruction, ACallbackMayDestroyASiblingAndMakeAChild)
{
    showParent(xmBulletinBoardWidgetClass, 6);
    // c4 is both queued and destroyed by the callback, while c3 is destroyed by the callback
    // alone.
    const Widget queuedLater = child(4), staying = child(3);
    whenDestroyed = [&](Widget widget) {
        if (std::string(XtName(widget)) != "c1")
            return;
        XtDestroyWidget(queuedLater);
        XtDestroyWidget(staying);
        const Widget made = x11::create(xmLabelWidgetClass, parent, "new");
        // The new child must be in the set before the next death, where the parent's list is
        // compared again. It has no destroy callback of its own.
        living.insert(made);
        XtManageChild(made);
    };
    queue({child(1), child(2), queuedLater, child(5)});
    // c1 brings down c4 and c3 before the queue moves on to c2. When the queue reaches c4 it has
    // already gone and must not be noted again, so c5 follows.
    EXPECT_EQ(destroyed, (Names{"c1", "c4", "c3", "c2", "c5"}));
    EXPECT_EQ(namesOfChildren(), (Names{"c0", "new"}));
}

TEST_F(QueuedDestruction, ACallbackMayDestroyTheRestOfTheQueueItself)
{
    showParent(xmDrawingAreaWidgetClass, 6);
    const auto removals = removalsOf(xmDrawingAreaWidgetClass);
    whenDestroyed = [&](Widget widget) {
        // This empties the queue from within the emptying of the same queue. Each remaining widget
        // must still die once and in the queued order.
        if (std::string(XtName(widget)) == "c1")
            destroyQueuedWidgets();
    };
    queue({child(1), child(2), child(5), child(3)});
    EXPECT_EQ(destroyed, (Names{"c1", "c2", "c5", "c3"}));
    EXPECT_EQ(namesOfChildren(), (Names{"c0", "c4"}));
    EXPECT_EQ(removalsOf(xmDrawingAreaWidgetClass), removals);
}

TEST_F(QueuedDestruction, FormChildrenAttachedToThoseThatGoEndWhereTheyWouldWithoutTheQueue)
{
    // Builds the same form twice, once with the queue and once with plain Xt calls, and returns
    // names with positions. The widgets differ between the two runs, so only names can be
    // compared.
    const auto layOut = [&](bool queued) {
        showParent(xmFormWidgetClass, 6);
        // Each hangs below the one before it.
        x11::set(child(0), XmNtopAttachment, XmATTACH_FORM);
        for (int i = 1; i < 6; ++i)
            x11::set(child(i), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, child(i - 1), XmNtopOffset, 10);
        rig::settle();
        std::vector<Widget> going{child(1), child(2), child(4)};
        if (queued) {
            queue({going[0], going[1], going[2]});
        } else {
            XtUnmanageChildren(going.data(), 3);
            std::ranges::for_each(going, XtDestroyWidget);
        }
        // A new height for c0 makes the form place its children again, now that c3 and c5 have
        // lost the neighbours they hung from.
        x11::set(child(0), XmNheight, 30);
        rig::settle();
        std::vector<std::pair<std::string, Position>> places;
        for (const Widget each : x11::childrenOf(parent))
            places.emplace_back(XtName(each), x11::get<Position>(each, XmNy));
        return places;
    };
    const auto queued = layOut(true);
    EXPECT_EQ(queued.size(), 3);
    EXPECT_EQ(queued, layOut(false));
}

TEST_F(QueuedDestruction, AClickThatDeletesMostLabelsLeavesTheOthersWhereTheyWere)
{
    auto* window = new VYRDlgDialog(&application(), "labels", VYRDlgNoButtons | VYRDlgGridLayout);
    auto* clear = new VYRDlgPushButton(window, "Clear");
    clear->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints().justification);
    std::vector<VYRDlgLabel*> labels;
    for (short i = 0; i < 120; ++i) {
        labels.push_back(new VYRDlgLabel(window, ("label " + std::to_string(i)).c_str()));
        // Row 0 belongs to the button. Label 13 goes to row 1 + 13 / 6 = 3 and column 13 % 6 = 1.
        labels.back()->SetGridConstraints(static_cast<short>(1 + i / 6), i % 6, 1, 1, 10);
    }
    showAside(*window);
    std::map<VYRDlgLabel*, rig::Area> kept;
    // Every sixth label stays, which is the whole of column 0: 20 out of 120.
    for (std::size_t i = 0; i < labels.size(); i += 6)
        kept.emplace(labels[i], rig::areaOf(labels[i]));
    onClick(clear, [&] {
        // The pointers of the 100 deleted labels stay in the vector, so later code may use only
        // the indices divisible by 6.
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (i % 6 != 0)
                delete labels[i];
    });

    screenshot("core-labels-before-most-are-deleted");
    user.click(clear);
    screenshot("core-most-labels-deleted");
    for (const auto& [label, area] : kept) {
        EXPECT_TRUE(rig::isShown(label));
        EXPECT_EQ(rig::areaOf(label), area);
    }
    EXPECT_EQ(rig::findLabelled(window, "label 1"), nullptr);
    // The 20 kept labels and the button make 21 widgets, so no widget of a deleted label may
    // remain.
    EXPECT_EQ(x11::childrenOf(XtParent(rig::Thing(labels[0]).widget)).size(), 1 + kept.size());
}

} // namespace
