/*
 * Shows one push button in plain Motif and ends the process at its first paint, after printing the
 * memory in use.
 */
#include "FirstPaint.h"

#include <Xm/BulletinB.h>
#include <Xm/PushB.h>

int main(int argc, char** argv)
{
    // Has to come before the toolkit is initialised, which is when Xt calls the language procedure
    // to set the locale.
    XtSetLanguageProc(nullptr, nullptr, nullptr);
    XtAppContext context = nullptr;
    const Widget shell = XtAppInitialize(&context, "Start", nullptr, 0, &argc, argv, nullptr, nullptr, 0);
    Arg font[] = {
        {XmNfontType, XmFONT_IS_XFT}, {XmNfontName, reinterpret_cast<XtArgVal>("DejaVu Sans")}, {XmNfontSize, 10}};
    XmRendition rendition = XmRenditionCreate(shell, const_cast<char*>(XmFONTLIST_DEFAULT_TAG), font, XtNumber(font));
    Arg sameFont{XmNrenderTable,
                 reinterpret_cast<XtArgVal>(XmRenderTableAddRenditions(nullptr, &rendition, 1, XmMERGE_NEW))};

    const Widget board = XtCreateManagedWidget("Start", xmBulletinBoardWidgetClass, shell, nullptr, 0);
    // The handler is in place before the shell is realized, so the first exposure cannot be
    // missed.
    endAtFirstPaint(XtCreateManagedWidget("Button", xmPushButtonWidgetClass, board, &sameFont, 1));
    XtRealizeWidget(shell);
    XtAppMainLoop(context);
}
