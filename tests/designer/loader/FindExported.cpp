// find_exported LIBRARY NAME...: loads the library and prints, one a line, the names that it does not export.

#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv)
{
    void* library = argc > 1 ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!library) {
        fprintf(stderr, "find_exported: %s\n", argc > 1 ? dlerror() : "no library named");
        return 2;
    }
    for (int i = 2; i < argc; ++i)
        if (!dlsym(library, argv[i]))
            printf("%s\n", argv[i]);
}
