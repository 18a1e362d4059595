#pragma once

#include "core/GlobalXResources.h"
#include "core/l_VYRDialog.h"
#include "x11/Resources.h"

/// Resources with which widgets are made.
namespace look {

/// The background and foreground of most widgets.
inline x11::Args colours()
{
    return x11::Args(XmNbackground, GlobalXResources.documentBackground, XmNforeground,
                     GlobalXResources.documentForeground);
}

/// For a drawing area whose size and children are placed by the toolkit alone, without any negotiation.
inline x11::Args layoutArea()
{
    return colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE);
}

/// The colours of fields and lists; swapped for a line that is selected or under the pointer.
inline x11::Args editorColours(bool swapped = false)
{
    const Pixel paper = GlobalXResources.editorBackground, ink = GlobalXResources.editorForeground;
    return x11::Args(XmNbackground, swapped ? ink : paper, XmNforeground, swapped ? paper : ink);
}

/// The document's colours on the visual of menus.
inline x11::Args menuColours()
{
    return x11::Args(XmNbackground, GlobalXResources.overlayDocumentBackground, XmNforeground,
                     GlobalXResources.overlayDocumentForeground);
}

/// For a pop-up or pull-down menu and the shell that Motif makes around it.
inline x11::Args menuPane()
{
    return menuColours().add(XmNvisual, l_VYRDialog::GetOvlVisual(), XmNdepth, l_VYRDialog::GetOvlDepth(), XmNcolormap,
                             l_VYRDialog::GetOvlColormap(), XmNlabelFontList, GlobalXResources.documentFont);
}

/// A pop-up menu is empty except while button 3 shows it, so no key may post it. To Motif an empty text would mean
/// the Menu key.
inline x11::Args popupPane()
{
    return menuPane().add(XmNmenuAccelerator, static_cast<const char*>(nullptr));
}

} // namespace look
