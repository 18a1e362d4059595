#pragma once
#pragma GCC visibility push(default)

class VYRInteractiveApplication;
class VYRString;

/// Operations for a product's own frame rather than for every client. A null application is ignored.
class VYRInteractiveApplicationProtected {
public:
    VYRInteractiveApplicationProtected() = delete;

    /// The pictures with which the tool bars are decorated.
    static void SetToolBarVerticalBackground(VYRInteractiveApplication* application, const VYRString& name);
    static void SetToolBarHorizontalBackground(VYRInteractiveApplication* application, const VYRString& name);
    static void SetToolBarRightBottomCorner(VYRInteractiveApplication* application, const VYRString& name);

    /// No effect on X11, where the splash screen goes at a click or by itself.
    static void HideSplashScreen(VYRInteractiveApplication* application);
    /// Kept, with no effect on X11.
    static void SetEarlyRemoveBusyCursorMode(VYRInteractiveApplication* application, unsigned char mode);
};

#pragma GCC visibility pop
