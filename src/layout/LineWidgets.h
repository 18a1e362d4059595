#pragma once

#include "layout/Axis.h"
#include "x11/Bindings.h"
#include "x11/Handles.h"
#include "x11/WidgetRef.h"

#include <Xm/SashP.h>

#include <optional>

class l_VYRDlgTab;

/// What shows an alignment line: a separator and, on a sash line, the handle with which the user drags it.
///
/// A drag only draws a rubber-band line; the alignment line hears of it at the release.
class LineWidgets {
public:
    explicit LineWidgets(l_VYRDlgTab& line);
    LineWidgets(const LineWidgets&) = delete;
    LineWidgets& operator=(const LineWidgets&) = delete;
    ~LineWidgets();

    /// Makes the widgets that are missing. `position` is across the line, `start` and `length` are along it.
    void show(Widget parent, int position, int start, int length);
    void hide();
    /// Keeps up with a line that moves between two layouts. A `start` of 0 stands for no change.
    void follow(int position, int start);
    void raiseSash();

private:
    struct Drag {
        int current;      ///< Where the rubber band is drawn.
        int grabOffset;   ///< From there to the pointer, which is known on the root window.
        int centreOffset; ///< From the line to the middle of the sash.
    };

    void createSeparator(Widget parent);
    void createSash(Widget parent);
    void move(Widget widget, int position, int start) const;
    void centreOn(Widget widget, int position) const;

    void HandleSash(SashCallDataRec* call);
    void startDrag(int pointer);
    void continueDrag(int pointer);
    void commitDrag();
    void toggleRubberBand() const;
    x11::OwnedGC GetGC() const;
    void AdjustGC(GC gc) const;

    l_VYRDlgTab& line;
    const layout::Axis& across;
    const layout::Axis& along;
    x11::WidgetRef separator;
    x11::WidgetRef sash;
    x11::Bindings bindings;
    std::optional<Drag> drag;
};
