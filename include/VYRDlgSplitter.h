#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBox.h"

/// The panes lie one above the other. Without it they lie side by side.
inline constexpr unsigned long VYRDlgSplitterStacked = 0x80000;
/// The first pane takes the splitter's changes of size. Without it the second does.
inline constexpr unsigned long VYRDlgSplitterResizeFirstPane = 0x100000;

/// Two panes, its first two children, and between them a sash that the user drags. Further children are never built.
///
/// It takes the size of its panes at its first display; an empty one takes 200 by 200. A pane that is alone fills the
/// splitter, and gives half to a second that is added later.
class VYRDlgSplitter : public VYRDlgBox {
    VYR_DECLARE_CLASS;

    VYRDlgSplitter(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// The panes exchange places and keep their sizes.
    void SwitchChildren();

    /// As a fraction of the splitter's width, or of its height when stacked. Leaves `ratio` alone until two panes are
    /// built.
    void GetSashPosition(double& ratio) const;
    /// Ignores a ratio outside (0, 1]. As in a drag, each pane keeps ten pixels over its minimum size.
    void SetSashPosition(double ratio);
};

#pragma GCC visibility pop
