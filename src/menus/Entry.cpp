/*
 * Gives menu entries their shared look: creation arguments, a mnemonic and an icon beside the
 * title. EntryIcon::load reads the icon and reserves its margins; paint later draws that stored
 * icon and does nothing while there is none.
 */
#include "menus/Entry.h"

#include "core/Look.h"
#include "x11/Painter.h"
#include "x11/String.h"

namespace {

constexpr int iconInset = 4;
constexpr int mostBitsWithoutIcons = 8;
constexpr KeySym lastLatin1 = 0xFF, unicodeKeySyms = 0x01000000;

} // namespace

x11::Args entryLook(l_VYRDialog& letter)
{
    x11::Args args = letter.fatherIs(Kind::BarMenu) ? look::colours() : look::menuColours();
    // XmNuserData holds an untyped pointer, so whoever reads it back must cast to this same base
    // type.
    return args.add(XmNfontList, GlobalXResources.documentFont, XmNuserData,
                    static_cast<l_VYRDlgWidgetExpose*>(&letter));
}

void showMnemonic(Widget entry, const l_VYRDialog& letter)
{
    const KeySym code = letter.mnemonic.ConvertToUC2Bytes();
    // Latin-1 codes are their own keysyms; others need the offset, so 0x20AC becomes 0x010020AC.
    const KeySym symbol = code > lastLatin1 ? unicodeKeySyms + code : code;
    if (x11::get<KeySym>(entry, XmNmnemonic) != symbol)
        x11::set(entry, XmNmnemonic, symbol);
}

void EntryIcon::load(Widget entry, const VYRString& name)
{
    icon = x11::get<Cardinal>(entry, XmNdepth) > mostBitsWithoutIcons ? readIcon(name, entry) : Icon{};
    if (!icon)
        return;
    // Matches the inset in paint: a 16-pixel-wide icon spans 4 to 20, and the title's margin
    // becomes 20.
    x11::set(entry, XmNmarginLeft, icon.width + iconInset);
    const auto title = x11::String::adopt(x11::get<XmString>(entry, XmNlabelString));
    if (const int excess = icon.height - XmStringHeight(x11::get<XmRenderTable>(entry, XmNfontList), title); excess > 0)
        x11::set(entry, XmNmarginTop, excess / 2, XmNmarginBottom, excess / 2);
    x11::repaint(entry);
}

void EntryIcon::paint(Widget entry) const
{
    if (!icon || !entry || !XtIsRealized(entry))
        return;
    x11::Painter(entry).copy(XtIsSensitive(entry) ? icon.normal : icon.disabled, {icon.width, icon.height},
                             {iconInset, iconInset});
}
