#pragma once

#include <X11/Intrinsic.h>

class l_VYRDialog;

/// Answers an inspection tool's questions about a document: its tree of objects, the values of one, or where one is on
/// the screen. The document hands it the client messages of its shell. docs/file-formats.md has the protocol.
void l_VYRDlgEventHandler(Widget shell, l_VYRDialog* document, XEvent* event);
