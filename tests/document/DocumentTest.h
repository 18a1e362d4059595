/*
 * Builds the window lazily, so a test can fill it before showing it and get a fresh one after
 * deleting it.
 */
#pragma once

#include "rig/DialogTest.h"

#include "VYRDlgDocument.h"
#include "VYRDlgPushButton.h"

/// A document window with one button that fills it.
class DocumentTest : public rig::DialogTest {
protected:
    /// Not yet shown.
    VYRDlgDocument& document()
    {
        if (!window) {
            window = new VYRDlgDocument(&application(), "doc", VYRDlgGridLayout);
            window->SetRectDimensions(100, 100, 300, 500);
            window->SetGridRowResizable(0, 1);
            window->SetGridColumnResizable(0, 1);
            view = new VYRDlgPushButton(window, "The view of the model");
            view->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
        }
        return *window;
    }

    // A test that deletes the window must null this too, or document() returns the dead one.
    VYRDlgDocument* window = nullptr;
    // Replaced only when document() builds another window.
    VYRDlgPushButton* view = nullptr;
};
