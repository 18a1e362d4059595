#include "application/DefaultResources.h"

#include "VYRServices.h"
#include "core/GlobalXResources.h"
#include "x11/Resources.h"

#include <cstdio>
#include <string>
#include <string_view>

void defaultResources::addFont(Widget shell, bool smooth)
{
    const char* file = smooth ? "resources/SmoothText.ad" : "resources/BitmapText.ad";
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineFileDatabase(VYRMakePath(VYRDataDirectory(), file), &database, False);
}

void defaultResources::addTextKeys(Widget shell)
{
    std::string table = "#override Ctrl<Key>x: cut-clipboard()\n"
                        "Ctrl<Key>c: copy-clipboard()\n"
                        "Ctrl<Key>v: paste-clipboard()\n";
    for (const char letter : std::string_view("abdefghijklmnopqrstuwyz"))
        table += std::string("Ctrl<Key>") + letter + ":\n";

    XrmDatabase defaults = nullptr;
    for (const char* resource : {"*XmText.baseTranslations", "*XmTextField.baseTranslations"})
        XrmPutStringResource(&defaults, resource, table.c_str());
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineDatabase(defaults, &database, False);
}

void defaultResources::limitWaitForWindowManager(Widget shell)
{
    XrmDatabase defaults = nullptr;
    XrmPutStringResource(&defaults, "*wmTimeout", "500");
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineDatabase(defaults, &database, False);
}

void defaultResources::spreadLook(Widget shell, Colormap colormap)
{
    const XResourceTable& look = GlobalXResources;
    const std::pair<const char*, Pixel> colors[] = {
        {"*background", look.documentBackground},           {"*foreground", look.documentForeground},
        {"*XmText.background", look.editorBackground},      {"*XmText.foreground", look.editorForeground},
        {"*XmTextField.background", look.editorBackground}, {"*XmTextField.foreground", look.editorForeground},
        {"*XmList.background", look.editorBackground},      {"*XmList.foreground", look.editorForeground},
    };
    XrmDatabase defaults = nullptr;
    // Motif's own choice for the focus ring is white on a middle grey.
    XrmPutStringResource(&defaults, "*highlightColor", "#265494");
    // A blinking text cursor would wake an idle program twice a second.
    XrmPutStringResource(&defaults, "*blinkRate", "0");
    for (const auto& [resource, pixel] : colors) {
        XColor color{};
        color.pixel = pixel;
        XQueryColor(XtDisplay(shell), colormap, &color);
        char value[sizeof "rgb:0000/0000/0000"];
        std::snprintf(value, sizeof value, "rgb:%04x/%04x/%04x", color.red, color.green, color.blue);
        XrmPutStringResource(&defaults, resource, value);
    }
    XrmDatabase database = XtScreenDatabase(XtScreen(shell));
    XrmCombineDatabase(defaults, &database, False);

    x11::set(shell, XmNbackground, look.documentBackground, XmNlabelRenderTable, look.documentFont,
             XmNbuttonRenderTable, look.documentFont, XmNtextRenderTable, look.editorFont);
}
