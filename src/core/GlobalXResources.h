#pragma once

#include <Xm/Xm.h>

/// The colours and fonts with which letters make their widgets, read once at start-up.
struct XResourceTable {
    Pixel documentReadOnlyBackground;
    Pixel documentBackground;
    Pixel documentForeground;
    XmRenderTable documentFont;

    Pixel shortHelpBackground;
    Pixel shortHelpForeground;
    Pixel longHelpMoreInfo;
    XmRenderTable shortHelpFont;

    Pixel undockedToolBarBackground;

    Pixel editorReadOnlyBackground;
    Pixel editorBackground;
    Pixel editorForeground;
    XmRenderTable editorFont;

    // The same colours for widgets made on the visual of l_VYRDialog::GetOvlVisual.
    Pixel overlayDocumentBackground;
    Pixel overlayDocumentForeground;
    Pixel overlayEditorBackground;
    Pixel overlayEditorForeground;
};

extern XResourceTable GlobalXResources;

extern Pixel VYRDialogShortHelpBackground;
extern Pixel VYRDialogShortHelpForeground;
extern XmRenderTable VYRDialogShortHelpFontList;
