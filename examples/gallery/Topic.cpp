#include "Topic.h"

#include <algorithm>

namespace gallery {
namespace {

std::vector<const Topic*>& topics()
{
    static std::vector<const Topic*> list;
    return list;
}

} // namespace

Topic::Topic(int rank, const char* title, void (*fill)(VYRDlgDialog&)) : rank(rank), title(title), fill(fill)
{
    const auto later =
        std::find_if(topics().begin(), topics().end(), [rank](const Topic* other) { return other->rank > rank; });
    topics().insert(later, this);
}

const std::vector<const Topic*>& Topic::all()
{
    return topics();
}

} // namespace gallery
