#include "Workbench.h"

#include "Gallery.h"

#include <VYRDlgDocumentProtected.h>
#include <VYRDlgLabel.h>
#include <VYRDlgNotify.h>
#include <VYRDlgStatusBar.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace gallery {
namespace {

void addStatusBar(Workbench& bench)
{
    auto& bar = *new VYRDlgStatusBar(&bench, "Status");
    bar.SetPowerInputMode(1);
    bar.SetDefaultPowerInputLabel("Command");
    // Which view the menus and keys act on. The label's callback ends with it, and the label ends before the window.
    auto& active = *new VYRDlgLabel(&bar, "Active view", VYRDlgLabelFramed);
    active.AddCallback(&bench, VYRDlgDocumentProtected::ActiveMDIChildWindowChanged(), [&](const char*, void*, auto*) {
        VYRDlgDialog* view = bench.MDIGetActive();
        active.SetTitle(view ? view->GetTitle() : "");
    });
    auto& verdict = *new VYRDlgLabel(&bar, "Verdict");
    // The warning button of the bar keeps what was said, for a user who looked away.
    // The warning is an object of its own, which may go before the label does.
    const VYRWeak warning(new VYRDlgNotify(&bench, "Overstressed", VYRDlgNfyEasyWarning));
    bench.watch(verdict, [&, warning, passed = true]() mutable {
        const double utilisation = bench.analysis().utilisation;
        verdict.SetTitle(utilisation <= 1 ? "Check passed" : "Check failed");
        if (std::exchange(passed, utilisation <= 1) && !passed && warning)
            warning->DisplayBlocked("The stress is " + fixed(100 * utilisation, 0) + " % of the limit.",
                                    "Check failed");
    });
    bench.SetStatusBarText("Ready");
}

} // namespace

Workbench::Workbench(Gallery& application) : VYRDlgDocument(&application, "Workbench", VYRDlgMDIDocument)
{
    SetTitle("Crane girder - Gallery");
    SetRectDimensions(30, 50, 700, 1120);
    addStatusBar(*this);
    addCommands(*this, application, addLoadDialog(*this), addViews(*this));
    addGirderPanel(*this);
}

void Workbench::edit(const std::function<void(Girder&)>& change)
{
    Girder next = girder();
    change(next);
    if (next != girder()) {
        history.resize(++present);
        history.push_back(next);
    }
    changed();
}

void Workbench::editView(const std::function<void(ViewOptions&)>& change)
{
    change(options);
    changed();
}

void Workbench::undo()
{
    present -= canUndo();
    changed();
}

void Workbench::redo()
{
    present += canRedo();
    changed();
}

void Workbench::keepSnapshot()
{
    snapshot = girder();
    SetStatusBarText("The snapshot is kept");
}

void Workbench::returnToSnapshot()
{
    edit([this](Girder& girder) { girder = snapshot; });
}

void Workbench::watch(VYRCommand& part, std::function<void()> show)
{
    show();
    watchers.push_back({&part, std::move(show)});
}

void Workbench::changed()
{
    results = Analysis(girder());
    const VYRWeak self(this);
    for (const auto& [part, show] : std::vector(watchers))
        if (self && part)
            show();
}

std::string fixed(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    char text[32];
    // Adding zero takes the sign off a negative zero.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::round(value * scale) / scale + 0.0);
    return text;
}

} // namespace gallery
