#pragma once

#include <dlfcn.h>

namespace x11 {

/// The definition that a function of this library named `name` passes its calls to: the next one in the search order,
/// or, when the program named `library` before this library when it was linked, that library's own.
template <typename Function>
Function* passedTo(const char* name, const char* library)
{
    void* next = dlsym(RTLD_NEXT, name);
    if (!next)
        if (void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD))
            next = dlsym(loaded, name);
    return reinterpret_cast<Function*>(next);
}

} // namespace x11
