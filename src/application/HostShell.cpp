#include "application/HostShell.h"

#include <sys/auxv.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/// The kernel lays the environment of a new program at the very top of its stack, above the random bytes that it also
/// supplies. Whatever the process sets later lies below. The value would not tell: addresses can repeat between runs.
bool wasInherited(const char* value)
{
    const auto randomBytes = getauxval(AT_RANDOM);
    return randomBytes != 0 && reinterpret_cast<std::uintptr_t>(value) > randomBytes;
}

} // namespace

Widget hostShell::published()
{
    const char* value = std::getenv(Name);
    if (!value || wasInherited(value))
        return nullptr;

    std::uintptr_t address = 0;
    const char* end = value + std::strlen(value);
    const auto [stop, error] = std::from_chars(value, end, address);
    return error == std::errc() && stop == end ? reinterpret_cast<Widget>(address) : nullptr;
}

void hostShell::publish(Widget shell)
{
    setenv(Name, std::to_string(reinterpret_cast<std::uintptr_t>(shell)).c_str(), 1);
}

void hostShell::withdraw(Widget shell)
{
    if (published() == shell)
        unsetenv(Name);
}
