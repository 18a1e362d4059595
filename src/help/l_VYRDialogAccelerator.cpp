/*
 * Gives a dialog its keyboard shortcut, from a resource, a number or a text, and hands it back as
 * a number or a text. Whatever sets a value ends in l_VYRDlgAccelerator::assign; the two setters
 * do nothing when comesFromCatalog says so, and otherwise also refresh an IconBox father.
 */
#include "core/l_VYRDialog.h"

#include "core/l_VYRDlgStatic.h"
#include "help/l_VYRDlgAccelerator.h"

namespace {

void changeAccelerator(l_VYRDialog& letter, std::uint32_t value)
{
    l_VYRDlgAccelerator::assign(letter, value);
    if (letter.originalFather && letter.originalFather->IsAKindOf(Kind::IconBox))
        letter.originalFather->UpdateHelp();
}

} // namespace

void l_VYRDialog::loadAccelerator()
{
    VYRString text;
    if (!getResource("Accelerator", text))
        return;
    resourceFlags |= Resource::Accelerator;
    // A text that does not parse leaves the accelerator as it was, though the flag is set.
    if (const auto value = l_VYRDlgAccelerator::parse(text))
        l_VYRDlgAccelerator::assign(*this, *value);
}

void l_VYRDialog::SetAccelerator(unsigned long value)
{
    if (comesFromCatalog(Resource::Accelerator))
        return;
    changeAccelerator(*this, static_cast<std::uint32_t>(value));
    registerDifferUpdate();
}

unsigned long l_VYRDialog::GetAccelerator()
{
    loadResourcesOnce();
    return accelerator;
}

void l_VYRDialog::SetAcceleratorString(const VYRUnicodeString& text)
{
    if (comesFromCatalog(Resource::Accelerator))
        return;
    if (const auto value = l_VYRDlgAccelerator::parse(text))
        changeAccelerator(*this, *value);
}

const VYRUnicodeString& l_VYRDialog::GetAcceleratorString()
{
    static VYRUnicodeString withoutBlock;
    // The answer is a shared buffer that the next call rewrites, for whichever dialog, so a caller
    // that keeps the text must copy it.
    return (Static ? Static->acceleratorText : withoutBlock) = l_VYRDlgAccelerator::describe(GetAccelerator());
}

void l_VYRDialog::RemoveAccelerator()
{
    accelerator = 0;
    acceleratorObject.reset();
    invalidate(Dirty::Accelerator);
}
