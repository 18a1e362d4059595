/*
 * Hands out mnemonics in two passes over the entries of a menu that can be chosen. Reservations
 * first records the letters of entries whose own mnemonic occurs in their title, then gives each
 * of the others the first letter of its title that is still free. Far Eastern languages get none
 * of this.
 */
#include "menus/l_VYRDlgMenu.h"

#include "VYRServices.h"

#include <unordered_set>

namespace {

VYRUnicodeChar upper(VYRUnicodeChar character)
{
    character.ToUpper();
    return character;
}

bool holds(const VYRUnicodeString& title, VYRUnicodeChar character)
{
    for (int index = 0; index < title.GetLengthInChar(); ++index)
        if (title[index] == character)
            return true;
    return false;
}

/// The mnemonics of one menu, without regard to case.
class Reservations {
public:
    /// False when the entry has no mnemonic that its title can show.
    bool keepOwn(l_VYRDialog& entry)
    {
        const VYRUnicodeChar own = entry.GetMnemonic();
        if (own == VYRUnicodeChar())
            return false;
        // For the title "Exit" an own mnemonic of x stays, while e is not found and becomes E.
        // With q the answer is false.
        if (!holds(entry.GetTitle(), own)) {
            if (!holds(entry.GetTitle(), upper(own)))
                return false;
            entry.SetMnemonic(upper(own));
        }
        reserve(own);
        return true;
    }

    // Leaves the mnemonic unchanged when no letter is free. Once "Save" holds S, "Save As" gets a.
    void chooseFor(l_VYRDialog& entry)
    {
        const VYRUnicodeString& title = entry.GetTitle();
        for (int index = 0; index < title.GetLengthInChar(); ++index)
            if (const VYRUnicodeChar character = title[index];
                character != ' ' && character != '.' && reserve(character))
                return entry.SetMnemonic(character);
    }

private:
    bool reserve(VYRUnicodeChar character) { return taken.insert(upper(character).ConvertToUC2Bytes()).second; }

    std::unordered_set<unsigned short> taken;
};

} // namespace

int l_VYRDlgMenu::ZorblUIInFarEastLanguage()
{
    static const bool farEast = [] {
        const VYRString language = ComputeLang();
        return language == "Japanese" || language == "Simplified_Chinese" || language == "Korean";
    }();
    return farEast;
}

void l_VYRDlgMenu::SetDefaultMnemonics()
{
    if (ZorblUIInFarEastLanguage())
        return;
    Reservations reservations;
    // These wait until the first pass is over, so that a default cannot take a letter that a later
    // entry brings itself.
    std::vector<l_VYRDialog*> without;
    for (l_VYRDialog* child : childLetters())
        if (isChoice(child) && !reservations.keepOwn(*child))
            without.push_back(child);
    for (l_VYRDialog* entry : without)
        reservations.chooseFor(*entry);
}
