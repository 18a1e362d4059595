// Filling, selecting and deleting 40,000 lines beside 10,000: a ratio near 4 is linear.

#include "Bench.h"

#include "VYRDlgCombo.h"
#include "VYRDlgDialog.h"
#include "VYRDlgSelectorList.h"
#include "VYRDlgTree.h"
#include "VYRInteractiveApplication.h"

#include <string>
#include <vector>

namespace {

constexpr int lineCount = 10000;

VYRUnicodeString textOf(int line)
{
    return "Node " + std::to_string(line);
}

template <class Control>
void fill(Control& control, int count)
{
    for (int line = 0; line < count; ++line)
        control.SetLine(textOf(line));
}

void fillTree(VYRDlgTree& tree, int count)
{
    for (int line = 0; line < count; ++line)
        tree.InsertItem(textOf(line));
    // Once after the last item, not once per item.
    tree.Invalidate();
}

void selectEveryOther(VYRDlgSelectorList& list, int count)
{
    std::vector<VYRUnicodeString> texts;
    for (int line = 0; line < count; line += 2)
        texts.push_back(textOf(line));
    list.SetSelect(texts.data(), static_cast<int>(texts.size()));
}

void fillAndSelect(VYRDlgSelectorList& list, int count)
{
    fill(list, count);
    selectEveryOther(list, count);
}

template <class Control>
void deleteEveryThird(Control& control, int count)
{
    // Ascending numbers 0, 3, 6 and so on, 3,334 of 10,000 lines, passed in a single call.
    std::vector<int> lines;
    for (int line = 0; line < count; line += 3)
        lines.push_back(line);
    control.ClearLine(lines.data(), static_cast<int>(lines.size()));
}

/// Times work on a control that is on the screen, up to the paint that shows it.
template <class Control>
void growth(const char* name, unsigned long style, void (*work)(Control&, int),
            void (*prepare)(Control&, int) = nullptr)
{
    // The qualified name reaches the shared function; a bare growth would mean this template,
    // which lacks the timing of two sizes.
    bench::growth(name, lineCount, [=](VYRInteractiveApplication& application, int count) {
        auto* dialog = new VYRDlgDialog(&application, "Lists", VYRDlgNoButtons);
        auto& control = *new Control(dialog, "Lines", style);
        // Preparation comes before the dialog is shown, and the paint below finishes before the
        // clock starts, so only work and its own repaint are counted.
        if (prepare)
            prepare(control, count);
        dialog->SetVisibility(VYRDlgShow);
        bench::finishPaint(control);
        return bench::millisecondsOf([&] {
            work(control, count);
            bench::finishPaint(control);
        });
    });
}

const bench::Workload lists("lists", [] {
    constexpr auto multiple = VYRDlgMultiSelection;
    // Naming the control type fixes the type of the function pointers, and from that the compiler
    // picks the right instance of fill or deleteEveryThird.
    growth<VYRDlgSelectorList>("selector-fill-growth", multiple, fill);
    growth<VYRDlgSelectorList>("selector-select-growth", multiple, selectEveryOther, fill);
    growth<VYRDlgSelectorList>("selector-delete-growth", multiple, deleteEveryThird, fillAndSelect);
    growth<VYRDlgCombo>("combo-fill-growth", VYRDlgComboDropDown, fill);
    growth<VYRDlgCombo>("combo-delete-growth", VYRDlgComboDropDown, deleteEveryThird, fill);
    growth<VYRDlgTree>("tree-fill-growth", 0, fillTree);
});

} // namespace
