/*
 * Builds dialog boxes of a given style, fills them row by row and presses their buttons. A box
 * starts hidden so that a test can still change it before the first show; the showing variant adds
 * a position and shows it at once. Rows can be added before or after that.
 */
#pragma once

#include "rig/DialogTest.h"

#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "windows/l_VYRDlgDialog.h"

/// For tests that make dialog boxes of their own styles.
class DialogBoxTest : public rig::DialogTest {
protected:
    /// A hidden grid dialog with one label, which stretches with it.
    VYRDlgDialog& makeDialog(unsigned long style = 0, const VYRString& name = "box", VYRDialog* parent = nullptr)
    {
        style |= VYRDlgGridLayout;
        auto& box = parent ? *new VYRDlgDialog(parent, name, style) : *new VYRDlgDialog(&application(), name, style);
        addRow<VYRDlgLabel>(box, "Some contents of the box");
        box.SetGridColumnResizable(0, 1);
        box.SetGridRowResizable(0, 1);
        return box;
    }

    VYRDlgDialog& showDialog(unsigned long style = 0, const VYRString& name = "box", rig::Point at = {300, 300})
    {
        VYRDlgDialog& box = makeDialog(style, name);
        box.SetRectPosition(at.x, at.y);
        show(box);
        return box;
    }

    template <class Control>
    static Control& addRow(VYRDlgDialog& box, const char* title)
    {
        // The count is read before the control exists and again after: in an empty box the first
        // control is "row0" and goes to grid row 1 - 1 = 0.
        auto& control = *new Control(&box, "row" + std::to_string(box.GetChildCount()));
        control.SetTitle(title);
        control.SetGridConstraints(static_cast<short>(box.GetChildCount() - 1), 0, 1, 1,
                                   VYRDlgGridConstraints().justification);
        return control;
    }

    /// Clicks the button that reads so, and answers what the dialog sent.
    rig::Names press(VYRDlgDialog& box, const std::string& label)
    {
        const Widget button = rig::findLabelled(box, label);
        // Answers a text that no expected list contains, so the failed comparison names the
        // missing button.
        if (!button)
            return {"no button " + label};
        user.click(button);
        return sentBy(box);
    }

    static rig::Point originOf(rig::Thing thing) { return rig::areaOf(thing).at(0, 0); }
    static l_VYRDlgDialog& letter(VYRDlgDialog& box) { return static_cast<l_VYRDlgDialog&>(*box.GetLetterObject()); }
};
