#include "core/l_VYRDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/DlgVisual.h"

#include <set>

namespace {

DlgRGB queryColor(const DlgVisual& visual, XColor& color)
{
    XQueryColor(visual.display, visual.colormap, &color);
    const auto highByte = [](unsigned short component) { return static_cast<unsigned char>(component >> 8); };
    return {highByte(color.red), highByte(color.green), highByte(color.blue)};
}

} // namespace

void l_VYRDialog::SetIconName(const VYRString& normal, const VYRString& selected, const VYRString& focused,
                              const VYRString& disabled, short small)
{
    if (comesFromCatalog(Resource::Icon))
        return;
    if (father ? takesIconVariants() : l_VYRInteractiveApplication::LookY5)
        iconNames = {normal, selected, focused, disabled};
    else
        iconNames.normal = normal;
    smallIcon = small != 0;
    invalidate(Dirty::Icon);
}

void l_VYRDialog::freeOwnIconPixmaps()
{
    if (!iconRecord || iconRecord->bits.empty() || !GetApplicationDisplay())
        return;
    // A look that has no pixmap of its own shares the normal one.
    for (const Pixmap pixmap :
         std::set{iconPixmaps.normal, iconPixmaps.selected, iconPixmaps.focus, iconPixmaps.disabled})
        if (pixmap != None)
            XFreePixmap(GetApplicationDisplay(), pixmap);
    iconPixmaps = {};
}

void l_VYRDialog::GetBackgrounds(DlgVisual& visual, XColor& first, XColor& second, DlgRGB& firstRGB, DlgRGB& secondRGB)
{
    if (!GetApplicationDisplay())
        return;
    const XVisualInfo* info = theApplication()->GetVisualInfo(0);
    visual = {GetApplicationDisplay(), info->visual, info->depth, theApplication()->GetColormap()};
    firstRGB = queryColor(visual, first);
    secondRGB = queryColor(visual, second);
}
