#pragma once

#include "VYRDlgExternalShell.h"
#include "x11/Resources.h"

/// Makes a document's shell: an external one if a foreign window was handed over, else a top-level shell.
Widget createDocumentShell(const char* name, Widget parent, x11::Args args);
