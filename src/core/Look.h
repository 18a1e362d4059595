#pragma once

#include "core/GlobalXResources.h"
#include "core/l_VYRDialog.h"
#include "x11/Resources.h"

/// Resources with which widgets are made.
namespace look {

inline x11::Args colours()
{
    return x11::Args(XmNbackground, GlobalXResources.documentBackground, XmNforeground,
                     GlobalXResources.documentForeground);
}

/// For the shell of a menu.
inline x11::Args overlayVisual()
{
    return x11::Args(XmNvisual, l_VYRDialog::GetOvlVisual(), XmNdepth, l_VYRDialog::GetOvlDepth(), XmNcolormap,
                     l_VYRDialog::GetOvlColormap());
}

} // namespace look
