/*
 * Keeps the process-wide table of keyboard accelerators and runs the one that a key press matches.
 * A value packs a key into the low 16 bits and the modifiers into the top three; parse makes it
 * from a text and describe turns it back into one. InstallAccelerator enters an object into the
 * table and the destructor takes it out, so the bare pointers there do not outlive their objects.
 * ActivateAccelerator searches in order of installation and passes the argument to the owner, or
 * else to the client.
 */
#include "help/l_VYRDlgAccelerator.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDialog.h"
#include "x11/Focus.h"

#include <X11/keysym.h>
#include <Xm/MenuShell.h>

#include <algorithm>
#include <string_view>

namespace {

struct Modifier {
    std::uint32_t bit;
    unsigned int mask;
    const char* displayed;
};

/// In the order in which they are displayed.
constexpr Modifier modifierKeys[] = {
    {l_VYRDlgAccelerator::Alt, Mod1Mask, "Alt+"},
    {l_VYRDlgAccelerator::Ctrl, ControlMask, "Ctrl+"},
    {l_VYRDlgAccelerator::Shift, ShiftMask, "Shift+"},
};

constexpr std::pair<std::string_view, std::uint32_t> prefixes[] = {
    {"META+", l_VYRDlgAccelerator::Alt},
    {"ALT+", l_VYRDlgAccelerator::Alt},
    {"SHIFT+", l_VYRDlgAccelerator::Shift},
    {"CTRL+", l_VYRDlgAccelerator::Ctrl},
};

unsigned int maskOf(std::uint32_t value)
{
    unsigned int mask = 0;
    for (const Modifier& modifier : modifierKeys)
        mask |= value & modifier.bit ? modifier.mask : 0;
    return mask;
}

/// What a press of the key carries with these modifiers; NoSymbol when the keyboard lacks the key.
KeySym translated(KeySym key, unsigned int modifiers)
{
    const KeyCode keycode = XKeysymToKeycode(VYRDialogDisplay, key);
    return keycode ? x11::translateKey(VYRDialogDisplay, keycode, modifiers) : NoSymbol;
}

/// Delete belongs to an open menu, and to a text that is being edited.
bool isRefused(KeySym keysym)
{
    if (l_VYRInteractiveApplication::sAContextualMenuIsDisplayed)
        return true;
    // Only Delete asks for the focus; for other keys the shell stays null and nothing further
    // refuses them.
    const Widget shell = keysym == XK_Delete ? x11::inputFocus(VYRDialogDisplay) : nullptr;
    return shell && (XmIsMenuShell(shell) || x11::isEditableText(x11::focusWidget(shell)));
}

} // namespace

std::vector<l_VYRDlgAccelerator*>& l_VYRDlgAccelerator::AcceleratorTable()
{
    // Never destroyed, because letters may die during exit.
    static auto& table = *new std::vector<l_VYRDlgAccelerator*>;
    return table;
}

l_VYRDlgAccelerator::~l_VYRDlgAccelerator()
{
    InstallAccelerator(0, nullptr);
}

void l_VYRDlgAccelerator::InstallAccelerator(unsigned long newValue, const char* newArgument)
{
    value = static_cast<std::uint32_t>(newValue);
    argument = newArgument;
    // A value whose key has no name leaves the text empty; it is still entered in the table, but
    // matches turns it down.
    text = describe(value);
    // An object is entered at most once: a change from one nonzero value to another keeps its
    // place in the table.
    if (installed && value == 0)
        std::erase(AcceleratorTable(), this);
    else if (!installed && value != 0)
        AcceleratorTable().push_back(this);
    installed = value != 0;
}

/// The key is translated at each press, so a registration follows a change of keyboard and may precede the display.
bool l_VYRDlgAccelerator::matches(unsigned int pressedModifiers, KeySym pressed) const
{
    // The modifiers have to agree exactly, so pressing Ctrl+Shift+S does not run Ctrl+S. For
    // 0x40000073 maskOf gives ControlMask, and the key looked up is 0x73, the letter s.
    if (text.IsNull() || pressed == NoSymbol || pressedModifiers != maskOf(value) || (owner && owner->dying))
        return false;
    return translated(value & Key, pressedModifiers) == pressed;
}

void l_VYRDlgAccelerator::ActivateAccelerator(unsigned int modifiers, unsigned long keysym)
{
    if (!theApplication() || !VYRDialogDisplay)
        return;
    theApplication()->SetCurrentLongHelpId(LongHelpOwner ? LongHelpOwner->GetLongHelpId() : VYRUnicodeString());

    const auto& table = AcceleratorTable();
    const auto first = std::ranges::find_if(table, [&](auto* entry) { return entry->matches(modifiers, keysym); });
    // A refused key runs nothing at all; later registrations of it are not tried.
    if (first == table.end() || isRefused(keysym))
        return;
    if (const l_VYRDlgAccelerator& found = **first; found.owner)
        found.owner->ExecuteAccelerator(found.argument);
    else if (found.client)
        found.client->ExecuteAccelerator(found.argument);
}

std::optional<std::uint32_t> l_VYRDlgAccelerator::parse(const VYRUnicodeString& source)
{
    constexpr int longestText = 80;
    VYRUnicodeString compact = source.SubString(0, longestText).Strip(VYRUnicodeString::StripAll);
    compact.ToUpper();

    std::string_view rest = compact.str();
    std::uint32_t modifiers = 0;
    // One round may strip several prefixes, and as many rounds as prefixes allow for any order.
    // From CTRL+SHIFT+S the first round takes CTRL+, the second SHIFT+, and S is left.
    for (std::size_t round = 0; round < std::size(prefixes); ++round) {
        for (const auto& [prefix, bit] : prefixes) {
            if (rest.starts_with(prefix)) {
                rest.remove_prefix(prefix.size());
                modifiers |= bit;
            }
        }
    }
    // The view is cut only at the front, so data() still ends in the string's null character.
    const int entry = l_VYRDialog::GetKeyIndex(rest.data());
    return entry < 0 ? std::nullopt : std::optional(modifiers | numkey[entry]);
}

VYRUnicodeString l_VYRDlgAccelerator::describe(std::uint32_t value)
{
    const char* keyName = nameOfKey(value & Key);
    if (!keyName)
        return {};
    std::string description;
    for (const Modifier& modifier : modifierKeys)
        description += value & modifier.bit ? modifier.displayed : "";
    return description + keyName;
}

void l_VYRDlgAccelerator::assign(l_VYRDialog& letter, std::uint32_t value)
{
    letter.accelerator = value;
    // Replacing the object releases the former one, whose destructor removes its entry; the new
    // one then goes to the end of the table, unless the value is 0.
    letter.acceleratorObject = std::make_shared<l_VYRDlgAccelerator>(&letter, nullptr);
    letter.acceleratorObject->InstallAccelerator(value, nullptr);
    letter.keepDirty(Dirty::Accelerator);
}
