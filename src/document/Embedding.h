#pragma once

#include "x11/Handles.h"
#include "x11/WidgetRef.h"

#include <vector>

/// What a realized external shell keeps: where its contents are, and which pop-ups belong over the host.
///
/// While it is detached the shell has a stand-in window inside the parking window, so that it stays realized and
/// everything that is done to a document goes on working, unseen.
class Embedding {
public:
    /// Realizes the shell, detached.
    Embedding(Widget shell, XtValueMask mask, XSetWindowAttributes& attributes);
    /// Destroys the contents' windows and leaves the foreign one. The shell has no window afterwards.
    ~Embedding();

    /// Moves the contents into a foreign window, or for None out of it.
    void moveTo(Window foreign);
    /// Makes a pop-up that is transient for this application transient for the host instead.
    void adoptPopup(Widget popup);

private:
    struct Popup {
        x11::WidgetRef shell;
        bool wasMapped = false;
    };

    void realizeContents();
    void switchWindow(Window window);
    void followSizeOf(Window window);
    Window findForeignTopLevel() const;
    void hidePopups();
    void restorePopups();

    Widget shell;
    Display* display;
    x11::OwnedWindow parkingWindow;
    Window standIn = None;
    std::vector<Window> contents;
    Window foreignTopLevel = None;
    std::vector<Popup> popups;
};
