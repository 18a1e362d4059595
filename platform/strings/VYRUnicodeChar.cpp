/*
 * Changes the case of a single UTF-16 unit by the neutral locale, whatever locale the program
 * uses.
 */
#include "VYRUnicodeChar.h"

#include "strings/Encoding.h"

#include <cwctype>

void VYRUnicodeChar::ToUpper()
{
    code = static_cast<char16_t>(towupper_l(code, platform::neutralLocale()));
}

void VYRUnicodeChar::ToLower()
{
    code = static_cast<char16_t>(towlower_l(code, platform::neutralLocale()));
}
