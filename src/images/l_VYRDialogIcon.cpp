/*
 * Gives a letter's widget its icon as four pixmaps, for the normal, selected, focused and disabled
 * looks, taken from named files or a bitmap record. SetIconName only stores names and marks the
 * icon stale; loadIcon does the work with an IconLoader that lives for one call. The loader takes
 * its colours from the widget, reads or generates the looks and fills gaps with the normal one.
 * Only when that one exists are the pixmaps stored and shown, the previously made ones replaced
 * and the letter resized, in that order.
 */
#include "core/l_VYRDialog.h"

#include "VYRDlgPushButton.h"
#include "application/l_VYRInteractiveApplication.h"
#include "images/Icon.h"
#include "images/l_VYRDlgBmp.h"
#include "x11/Resources.h"

#include <cstdio>

namespace {

using IconPixmaps = l_VYRDialog::IconSet<Pixmap>;

bool isInToolBarOrIconBox(const l_VYRDialog& letter)
{
    return letter.fatherIs(Kind::ToolBar) || letter.fatherIs(Kind::IconBox);
}

/// Reads the four looks of one letter's icon.
class IconLoader {
public:
    // A letter without a father is neither shaded nor small, and members of tool bars and icon
    // boxes do not ask for the small form.
    IconLoader(const l_VYRDialog& letter, Widget target)
        : letter(letter), visual(applicationVisual()),
          shaded(letter.father && (isInToolBarOrIconBox(letter) || letter.hasStyle(VYRDlgNoShadow))),
          small(letter.smallIcon && letter.father && !isInToolBarOrIconBox(letter))
    {
        const Pixel backgroundPixel = x11::get<Pixel>(target, XmNbackground);
        Pixel selectPixel = backgroundPixel;
        // Under LookY5 members of a tool bar or icon box keep the background as their select
        // colour; for the others Motif derives one from it.
        if (!l_VYRInteractiveApplication::LookY5 || !isInToolBarOrIconBox(letter))
            XmGetColors(XtScreenOfObject(target), visual.colormap, backgroundPixel, nullptr, nullptr, nullptr,
                        &selectPixel);
        background = rgbOf(visual, backgroundPixel);
        selectColour = rgbOf(visual, selectPixel);
    }

    void load()
    {
        const bool generated = shaded && DynamicIconGeneration;
        // This comes before loadGenerated, which asks only for looks that no file has supplied. A
        // bitmap record without generation skips the files, and these looks fall back on the
        // normal pixmap.
        if (generated || !letter.iconRecord()) {
            pixmaps.focus = read(letter.iconNames().focus, background);
            pixmaps.selected = read(letter.iconNames().selected, selectColour);
        }
        if (generated)
            loadGenerated();
        else if (letter.iconRecord())
            loadPlainBitmap();
        else
            loadPlainFiles();

        for (Pixmap* look : {&pixmaps.selected, &pixmaps.focus, &pixmaps.disabled})
            if (!*look)
                *look = pixmaps.normal;
    }

    IconPixmaps pixmaps;
    // Filled only for a bitmap record. Pixmaps read from files belong to the cache and must not be
    // owned a second time.
    std::vector<x11::OwnedPixmap> made;
    // A read that finds its icon overwrites this, so the normal look is read last and settles the
    // size.
    BSize size;

private:
    Pixmap read(const VYRString& name, const DlgRGB& colour, Pixmap* disabled = nullptr)
    {
        Pixmap pixmap = None;
        // The shaded flag goes in as the look suffix, which lets ReadBmp try a Y5 file first. An
        // empty name leaves None for load to fill.
        if (!name.IsNull())
            ReadBmp(name, &visual, &pixmap, nullptr, disabled, nullptr, nullptr, &colour, nullptr, size.width,
                    size.height, shaded, 0, small);
        return pixmap;
    }

    IconResult readSlots(const IconRequest& request)
    {
        IconResult result{};
        if (!letter.iconRecord()) {
            l_VYRDlgBmp::ReadIcon(letter.iconNames().normal, &visual, request, result, &background, size.width,
                                  size.height, 0, small);
            return result;
        }
        const auto& [bits, width, height] = *letter.iconRecord();
        l_VYRDlgBmp::ReadIconFromBitmap(bits.data(), width, height, &visual, request, result, &background, size.width,
                                        size.height);
        for (const Pixmap pixmap : result)
            made.emplace_back(visual.display, pixmap);
        return result;
    }

    void loadGenerated()
    {
        IconRequest request{};
        // A bitmap of a size that casts no shadow must still show.
        request[IconSlot::Plain] = letter.iconRecord().has_value();
        request[IconSlot::Shadowed] = request[IconSlot::Disabled] = true;
        request[IconSlot::Lowered] = !pixmaps.focus;
        request[IconSlot::Tinted] = !pixmaps.selected;

        const IconResult result = readSlots(request);
        // For files, ReadAndCompute already puts a plain pixmap in the shadowed slot when the size
        // allows no variants; this fallback serves bitmap records.
        pixmaps.normal = result[IconSlot::Shadowed] ? result[IconSlot::Shadowed] : result[IconSlot::Plain];
        pixmaps.disabled = result[IconSlot::Disabled];
        if (!pixmaps.focus)
            pixmaps.focus = result[IconSlot::Lowered];
        if (!pixmaps.selected)
            pixmaps.selected = result[IconSlot::Tinted];
    }

    void loadPlainBitmap()
    {
        IconRequest request{};
        request[IconSlot::Plain] = request[IconSlot::Disabled] = true;
        const IconResult result = readSlots(request);
        pixmaps.normal = result[IconSlot::Plain];
        pixmaps.disabled = result[IconSlot::Disabled];
    }

    void loadPlainFiles()
    {
        pixmaps.disabled = read(letter.iconNames().disabled, background);
        // The disabled file is read first, since the etched look is derived from the normal icon
        // only when that file gave nothing.
        pixmaps.normal = read(letter.iconNames().normal, background, pixmaps.disabled ? nullptr : &pixmaps.disabled);
    }

    const l_VYRDialog& letter;
    DlgVisual visual;
    const bool shaded, small;
    DlgRGB background, selectColour;
};

bool isFlat(const l_VYRDialog& letter)
{
    if (letter.IsAKindOf(Kind::PushButton))
        return letter.hasStyle(VYRDlgNoShadow);
    return letter.isAnyOf(Kind::CheckButton, Kind::RadioButton) && letter.fatherIs(Kind::ToolBar);
}

void show(const IconPixmaps& pixmaps, Widget target, bool flat)
{
    // With no indicator and no margins, only shadow, highlight and border surround the pixmap, and
    // these are what fitToIcon adds up.
    x11::set(target, XmNindicatorOn, 0, XmNmarginLeft, 0, XmNmarginRight, 0, XmNmarginTop, 0, XmNmarginBottom, 0,
             XmNshadowThickness, flat ? 0 : 2, XmNmarginWidth, 0, XmNmarginHeight, 0);
    x11::set(target, XmNlabelType, XmPIXMAP, XmNlabelPixmap, pixmaps.normal, XmNlabelInsensitivePixmap,
             pixmaps.disabled, XmNselectPixmap, pixmaps.selected, XmNselectInsensitivePixmap, pixmaps.disabled);
}

void fitToIcon(l_VYRDialog& letter, Widget target, BSize icon)
{
    constexpr int menuItemMargin = 10;
    if (letter.isAnyOf(Kind::PushItem, Kind::CheckItem)) {
        letter.rect.width += icon.width + menuItemMargin;
        letter.rect.height = std::max(letter.rect.height, icon.height + menuItemMargin);
    } else {
        const auto thickness = [target](const char* part) { return x11::get<Dimension>(target, part); };
        // A 32-pixel icon with shadow 2, highlight 2 and no border needs 32 + 2 * 4 = 40. The
        // values come from the widget, so show has to run first.
        const int edge = thickness(XmNshadowThickness) + thickness(XmNhighlightThickness) + thickness(XmNborderWidth);
        letter.rect.width = icon.width + 2 * edge;
        letter.rect.height = icon.height + 2 * edge;
    }
    letter.markDirty(Dirty::Size);
}

} // namespace

void l_VYRDialog::loadIcon(Widget target)
{
    if (!target || (iconNames().normal.IsNull() && !iconRecord()))
        return;
    IconLoader loader(*this, target);
    loader.load();
    // Neither the letter's pixmaps nor the widget have been touched yet, so an unreadable icon
    // leaves the old one showing.
    if (!loader.pixmaps.normal)
        return;

    iconPixmaps = loader.pixmaps;
    show(iconPixmaps, target, isFlat(*this));
    editIconSource().madePixmaps = std::move(loader.made); // Only now has the widget let go of the old ones.
    fitToIcon(*this, target, loader.size);

    // An icon box shows the pixmaps of its selected member.
    if (originalFather && originalFather->IsAKindOf(Kind::IconBox))
        originalFather->UpdateChildSensitivity(this);
    if (l_VYRDialog* window = GetMainWindow(); window && fatherIs(Kind::Bar))
        window->ToolBarChanged();
}

void l_VYRDialog::SetIconName(const VYRString& normal, const VYRString& selected, const VYRString& focused,
                              const VYRString& disabled, short small)
{
    if (comesFromCatalog(Resource::Icon))
        return;
    // When variants are not taken, the names of the other three looks stay as they were.
    if (father ? takesIconVariants() : l_VYRInteractiveApplication::LookY5)
        editIconSource().names = {normal, selected, focused, disabled};
    else
        editIconSource().names.normal = normal;
    smallIcon = small != 0;
    invalidate(Dirty::Icon);
}

void l_VYRDialog::GetBackgrounds(DlgVisual& visual, XColor& first, XColor& second, DlgRGB& firstRGB, DlgRGB& secondRGB)
{
    visual = applicationVisual();
    if (!visual.display)
        return;
    // The pixels come in through first and second; without a display both RGB results are left
    // alone.
    firstRGB = rgbOf(visual, first.pixel);
    secondRGB = rgbOf(visual, second.pixel);
}

void l_VYRDialog::DumpInfoAboutIcon()
{
    if (iconNames().normal.IsNull())
        return;
    std::printf("-----------------------------------------------\n");
    std::printf(" Dialog Object Internal Name :%s\n", name.CastToCharPtr());
    std::printf(" Title :%s\n", title.ConvertToChar());
    std::printf(" Short Help :%s\n", helpTexts().shortHelp.ConvertToChar());
    // The path prints empty when the name is not in the index.
    std::printf(" Icon Path :%s\n", l_VYRDlgBmp::GetIconCompletePath(iconNames().normal, smallIcon).CastToCharPtr());
    std::fflush(stdout);
}
