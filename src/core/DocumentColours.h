#pragma once

#include "core/GlobalXResources.h"
#include "x11/Resources.h"

/// The background and foreground with which most widgets are made.
inline x11::Args documentColours()
{
    return x11::Args(XmNbackground, GlobalXResources.documentBackground, XmNforeground,
                     GlobalXResources.documentForeground);
}
