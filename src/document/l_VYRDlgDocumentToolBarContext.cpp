/*
 * Exchanges the set of tool bars that belongs to the current context. ChangeToolBarContext saves
 * the places of the old set, swaps name and members, lets the new set read its places and then has
 * the next update put the bars there. Members are held weakly, so each use has to check that the
 * tool bar still exists.
 */
#include "document/l_VYRDlgDocument.h"

#include "core/Envelope.h"
#include "toolbars/l_VYRDlgToolBar.h"

#include <span>

namespace {

l_VYRDlgToolBar* toolBarLetterOf(const VYRWeak<VYRDlgToolBar>& toolBar)
{
    return static_cast<l_VYRDlgToolBar*>(letterOf(toolBar.get()));
}

} // namespace

bool l_VYRDlgDocument::IconBoxToolbarBelongingToAContextToolBar(const l_VYRDlgToolBar& toolBar) const
{
    const l_VYRDialog* holder = toolBar.fatherIs(Kind::IconBox) ? toolBar.father->GetToolBarFather() : nullptr;
    // A palette counts as part of the context when the tool bar that holds its icon box is a
    // member.
    return holder && std::ranges::count(contextToolBars, holder, toolBarLetterOf);
}

void l_VYRDlgDocument::ChangeToolBarContext(const VYRString& context, VYRBaseUnknown** members, int count)
{
    if (context == toolBarContext)
        return;
    const KeepAlive acrossCallbacks(*this);
    // Must run before the members are cleared, because they decide which tool bars are saved.
    if (AdvancedToolBarPositioning())
        saveContextPositions();
    contextToolBars.clear();
    toolBarContext = context;
    if (!AdvancedToolBarPositioning())
        return;

    if (members && count > 0) {
        // Entries that are no tool bars, or have no letter, are left out.
        for (VYRBaseUnknown* member : std::span(members, count))
            if (auto* toolBar = dynamic_cast<VYRDlgToolBar*>(member); letterOf(toolBar))
                contextToolBars.emplace_back(toolBar);
        enterContext();
    } else {
        forEachToolBar([](l_VYRDlgToolBar& toolBar) { toolBar.ReInit(); });
    }
    ToolBarChanged();
}

void l_VYRDlgDocument::saveContextPositions()
{
    // Without members this loop saves every tool bar. With members it saves just the palettes of
    // their icon boxes, and the loop below saves the members themselves.
    for (const l_VYRDlgToolBar* toolBar : toolBars)
        if (contextToolBars.empty() || IconBoxToolbarBelongingToAContextToolBar(*toolBar))
            toolBar->dockContext.SaveSettings();
    for (const auto& member : contextToolBars)
        if (const l_VYRDlgToolBar* toolBar = toolBarLetterOf(member))
            toolBar->dockContext.SaveSettings();
}

/// The context's tool bars come first, in their order, and read their places.
void l_VYRDlgDocument::enterContext()
{
    std::ranges::stable_sort(toolBars, {}, [this](const l_VYRDlgToolBar* toolBar) {
        // The sort key is the index among the members; other bars share the highest key and keep
        // their order. With members B, A, the list A, X, B, Y becomes B, A, X, Y.
        return std::ranges::find(contextToolBars, toolBar, toolBarLetterOf) - contextToolBars.begin();
    });
    // A copy is walked in case ReInit leads to a change of context.
    for (const auto& member : std::vector(contextToolBars))
        if (l_VYRDlgToolBar* toolBar = toolBarLetterOf(member))
            toolBar->ReInit();
    forEachToolBar([this](l_VYRDlgToolBar& toolBar) {
        if (IconBoxToolbarBelongingToAContextToolBar(toolBar))
            toolBar.ReInit();
    });
}

void l_VYRDlgDocument::ResetIconBoxToolBars()
{
    forEachToolBar([](l_VYRDlgToolBar& toolBar) {
        if (toolBar.hasStyle(VYRDlgDockNone))
            toolBar.CleanSettings();
    });
}
