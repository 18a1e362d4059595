#pragma once

// Everything that the source of an envelope needs. Its operations then take one line each:
//
//     VYRDlgLabel::VYRDlgLabel(VYRDialog* father, const VYRString& name, unsigned long style)
//         : VYRDlgControl(father, name, style) { makeLetter<l_VYRDlgLabel>(this, father, name, style); }
//     int VYRDlgLabel::GetWidth(int unit) const { return toLetter(&l_VYRDlgLabel::GetWidth, unit); }
//     VYRNotification* VYRDlgLabel::GetFooNotification() const { return notificationOfLetter<FooNotification>(); }

#include "VYRDialog.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"

#include <type_traits>
#include <utility>

/// What the module "VYRImmersiveDialog" receives to make a letter.
struct ImmersiveLetterParameters {
    l_VYRDialog* father;
    VYRString name;
    VYRDialog* envelope;
    unsigned long style;
};

/// Null for a null envelope too.
inline l_VYRDialog* letterOf(const VYRDialog* envelope)
{
    return envelope ? envelope->GetLetterObject() : nullptr;
}

/// Null for a null letter too.
template <class Envelope = VYRDialog>
Envelope* envelopeOf(const l_VYRDialog* letter)
{
    return letter ? static_cast<Envelope*>(letter->GetAPIObject()) : nullptr;
}

/// What an envelope without a letter answers: zero, null, or a reference to a default object.
template <class Result>
Result letterlessAnswer()
{
    if constexpr (std::is_reference_v<Result>) {
        static std::remove_cvref_t<Result> defaultObject{};
        return defaultObject;
    } else {
        return Result();
    }
}

/// Makes Letter(father's letter, name, self, style), except in stub mode and when the father has no letter. A class
/// that the immersive look replaces names its replacement, for instance "l_VYRDlViPushButton".
template <class Letter, class Envelope>
void VYRDialog::makeLetter(Envelope* self, VYRDialog* father, const VYRString& name, unsigned long style,
                           const char* immersiveClass)
{
    if (needsOwnLetter(immersiveClass, father, name, style) && letterOf(father))
        letter = new Letter(letterOf(father), name, self, style);
}

/// Makes Letter(arguments...) for a window directly under the application, except in stub mode.
template <class Letter, class... Arguments>
void VYRDialog::makeTopLetter(const char* immersiveClass, const VYRString& name, unsigned long style,
                              Arguments&&... arguments)
{
    if (needsOwnLetter(immersiveClass, nullptr, name, style))
        letter = new Letter(std::forward<Arguments>(arguments)...);
}

/// Null without a letter. For what toLetter cannot say: overloads, and other answers than the letter-less one.
template <class Letter>
Letter* VYRDialog::typedLetter() const
{
    return static_cast<Letter*>(letter);
}

/// Calls an operation of the letter, or gives the letter-less answer.
template <class Operation, class Letter, class... Arguments>
decltype(auto) VYRDialog::toLetter(Operation Letter::*operation, Arguments&&... arguments) const
{
    using Result = std::invoke_result_t<Operation Letter::*, Letter*, Arguments...>;
    if (!letter)
        return letterlessAnswer<Result>();
    return (typedLetter<Letter>()->*operation)(std::forward<Arguments>(arguments)...);
}

/// The shared instance; null without a letter or without the shared block.
template <class Notification>
Notification* VYRDialog::notificationOfLetter() const
{
    return letter ? sharedNotification<Notification>() : nullptr;
}
