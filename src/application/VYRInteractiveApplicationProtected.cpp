/*
 * Lets code that holds only the public application object reach some settings of its letter. Each
 * call fetches the letter through letterOf() and silently does nothing when there is none. This
 * layer does not look at stub mode itself: what GetLetterObject() answers decides.
 */
#include "VYRInteractiveApplicationProtected.h"

#include "application/l_VYRInteractiveApplication.h"

namespace {

// Folds two cases into one null, no application and an application without a letter, so that the
// callers need a single test.
l_VYRInteractiveApplication* letterOf(VYRInteractiveApplication* application)
{
    return application ? application->GetLetterObject() : nullptr;
}

} // namespace

void VYRInteractiveApplicationProtected::SetToolBarVerticalBackground(VYRInteractiveApplication* application,
                                                                      const VYRString& name)
{
    // The caller is not told when the letter is missing and the name was dropped.
    if (auto* letter = letterOf(application))
        letter->SetToolBarVerticalBackground(name);
}

void VYRInteractiveApplicationProtected::SetToolBarHorizontalBackground(VYRInteractiveApplication* application,
                                                                        const VYRString& name)
{
    if (auto* letter = letterOf(application))
        letter->SetToolBarHorizontalBackground(name);
}

void VYRInteractiveApplicationProtected::SetToolBarRightBottomCorner(VYRInteractiveApplication* application,
                                                                     const VYRString& name)
{
    if (auto* letter = letterOf(application))
        letter->SetToolBarRightBottomCorner(name);
}

void VYRInteractiveApplicationProtected::HideSplashScreen(VYRInteractiveApplication* application)
{
    if (auto* letter = letterOf(application))
        letter->HideSplashScreen();
}

void VYRInteractiveApplicationProtected::SetEarlyRemoveBusyCursorMode(VYRInteractiveApplication* application,
                                                                      unsigned char mode)
{
    // The mode is handed on as it is, without being reduced to 0 or 1.
    if (auto* letter = letterOf(application))
        letter->SetEarlyRemoveBusyCursorMode(mode);
}
