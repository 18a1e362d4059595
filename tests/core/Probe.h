/*
 * Gives tests a bare dialog object whose answers come from plain fields. The outer object makes
 * its letter in the constructor and reaches it through inside(). The letter wraps a Motif label
 * and runs a test's hooks just before the base updates or takes it down.
 */
#pragma once

#include "core/Envelope.h"
#include "x11/Resources.h"

#include <Xm/Label.h>

#include <functional>
#include <set>

/// A plain label that claims whichever kinds a test needs, to try the base on its own.
class l_Probe : public l_VYRDialog {
public:
    using l_VYRDialog::l_VYRDialog;

    // The listed kinds add to those of the base, so an empty set leaves the base's answer as it
    // is.
    bool IsAKindOf(unsigned long code) const override { return kinds.contains(code) || l_VYRDialog::IsAKindOf(code); }
    unsigned long GetState() const override { return state; }
    void SetState(unsigned long newState, int) override { state = newState; }
    void Paint() override { ++paints; }

    void Build() override
    {
        if (beginBuild()) {
            adoptWidget(x11::create(xmLabelWidgetClass, father->GetBaseWidget(0), name));
            rect.width = 80;
            rect.height = 30;
            markDirty(Dirty::Size);
            announceBuild();
        }
        update(0);
    }

    void UnBuild() override
    {
        // The hook runs before the base takes anything down, and not for a probe that is not
        // built.
        if (built && onUnBuild)
            onUnBuild();
        l_VYRDialog::UnBuild();
    }

    void update(unsigned long flags) override
    {
        if (built && beforeBaseUpdate)
            beforeBaseUpdate();
        l_VYRDialog::update(flags);
    }

    std::set<unsigned long> kinds;
    unsigned long state = VYRDlgUnchecked;
    int paints = 0;
    std::function<void()> beforeBaseUpdate;
    std::function<void()> onUnBuild;
};

class Probe : public VYRDialog {
public:
    Probe(VYRDialog* father, const VYRString& name, unsigned long style = 0,
          std::set<unsigned long> kinds = {Kind::Control})
        : VYRDialog(father, name, style)
    {
        makeLetter<l_Probe>(this, father, name, style);
        // The kinds arrive only after the letter exists, so nothing during its construction sees
        // them.
        if (inside())
            inside()->kinds = std::move(kinds);
    }
    ~Probe() override
    {
        // The counter belongs to the test and must outlive the probe.
        if (deaths)
            ++*deaths;
    }

    l_Probe* inside() const { return typedLetter<l_Probe>(); }
    const char* GetResourceFilename(int index) const override
    {
        return index < std::ssize(catalogNames) ? catalogNames[index] : nullptr;
    }

    int* deaths = nullptr;
    std::vector<const char*> catalogNames;
};
