#pragma once

#include "images/l_VYRDlgBmp.h"

#include <string>

/// What the index knows of one icon file name.
struct DlgFileEntry {
    struct Form {
        /// Empty when no folder supplies this form.
        std::string directory;

        // The cache. A slot that was tried in vain is not tried again.
        IconRequest tried{};
        IconResult pixmaps{};
        Display* display = nullptr;
        int width = 0, height = 0;
    };

    Form& form(bool smallForm) { return smallForm && !small.directory.empty() ? small : plain; }

    Form plain, small;
};
