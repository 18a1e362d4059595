#pragma once

#include "core/GlobalXResources.h"
#include "x11/Resources.h"

/// The background and foreground with which most widgets are made.
inline x11::Args documentColours()
{
    return x11::Args(XmNbackground, GlobalXResources.documentBackground, XmNforeground,
                     GlobalXResources.documentForeground);
}

/// For a drawing area whose size and children are placed by the toolkit alone, without any negotiation.
inline x11::Args layoutArea()
{
    return documentColours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE);
}
