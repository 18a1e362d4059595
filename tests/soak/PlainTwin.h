#pragma once

#include <X11/Intrinsic.h>

#include <functional>
#include <vector>

namespace soak {

/// The widgets that a piece of work made, to be made again in plain Motif: the same classes in the same tree.
class PlainTwin {
public:
    explicit PlainTwin(const std::function<void()>& work);

    /// Makes, shows and destroys them.
    void cycle() const;

private:
    struct Member {
        Widget original, originalParent; ///< They are gone, and only tell who belongs to whom.
        WidgetClass widgetClass;
        unsigned char rowColumnType, scrollingPolicy, tearOffModel;
        bool isShell;
    };

    static void noteCreation(Widget, XtPointer self, XtPointer details);

    std::vector<Member> members;
};

} // namespace soak
