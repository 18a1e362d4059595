#pragma once

#include <X11/Intrinsic.h>

#include <vector>

namespace x11 {

/// While one lives, a child leaves the list of a parent of a covered class by a search from the end of that list. Xt's
/// own removal searches from the start and then shifts all that follows, so it costs the whole list wherever the child
/// lies; this one costs only what lies behind the child. The list ends the same either way. Covering a class covers
/// the classes that it inherits its removal from; one that removes its children in its own way is left as it is.
class RemovalFromTheEnd {
public:
    RemovalFromTheEnd() = default;
    RemovalFromTheEnd(const RemovalFromTheEnd&) = delete;
    RemovalFromTheEnd& operator=(const RemovalFromTheEnd&) = delete;
    ~RemovalFromTheEnd();

    /// A class that is no composite is ignored.
    void cover(WidgetClass parentClass);

private:
    using Removal = void (*)(Widget);
    std::vector<Removal*> changed;
};

} // namespace x11
