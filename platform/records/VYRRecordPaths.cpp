#include "VYRRecord.h"

#include "VYRCommand.h"

#include <map>

// A path is "/" and a segment for each command from the root down: its name, with "%", "/" and "#" escaped, and "#n"
// for the nth sibling of that name from the second on.

namespace {

/// Gives the segments of siblings that it is shown in order.
class SegmentNamer {
public:
    std::string next(const VYRCommand& sibling)
    {
        std::string segment = "/";
        for (const char character : sibling.GetName().str())
            segment += character == '%'   ? "%25"
                       : character == '/' ? "%2F"
                       : character == '#' ? "%23"
                                          : std::string(1, character);
        const int rank = ++seen[segment];
        return rank == 1 ? segment : segment + '#' + std::to_string(rank);
    }

private:
    std::map<std::string, int> seen;
};

} // namespace

/// Commands on their way out are not counted: when exactly they go differs between a capture and its replay.
bool VYRRecord::isAddressable(const VYRCommand& command)
{
    return !command.logicallyDead && !command.destructionRequested;
}

VYRString* VYRRecord::GetPathFromCmd(VYRCommand* command)
{
    if (!command)
        return nullptr;
    std::string path;
    for (const VYRCommand* node = command; node; node = node->GetFather()) {
        if (!isAddressable(*node))
            return nullptr;
        SegmentNamer namer;
        for (const VYRCommand* sibling : VYRCommand::childrenOf(node->GetFather())) {
            if (sibling == node)
                break;
            if (isAddressable(*sibling) && sibling->GetName() == node->GetName())
                namer.next(*sibling);
        }
        path.insert(0, namer.next(*node));
    }
    command->recordPath = path;
    return &command->recordPath;
}

VYRCommand* VYRRecord::GetCmdFromPath(const VYRString* path)
{
    const auto childAt = [](VYRCommand* father, std::string_view segment) -> VYRCommand* {
        SegmentNamer namer;
        for (VYRCommand* child : VYRCommand::childrenOf(father))
            if (isAddressable(*child) && namer.next(*child) == segment)
                return child;
        return nullptr;
    };

    VYRCommand* command = nullptr;
    for (std::string_view rest = path ? path->str() : std::string_view(); !rest.empty();) {
        const std::string_view segment = rest.substr(0, rest.find('/', 1));
        command = childAt(command, segment);
        if (!command)
            break;
        rest.remove_prefix(segment.size());
    }
    return command;
}
