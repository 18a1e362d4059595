#pragma once

#include <gmock/gmock.h>

#include "rig/DialogTest.h"

#include "VYRDlgDocument.h"
#include "VYRDlgFrame.h"
#include "VYRDlgPushButton.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "windows/PowerInputBar.h"
#include "windows/l_VYRDlgWindow.h"
#include "x11/Memory.h"
#include "x11/Resources.h"

#include <X11/extensions/Xfixes.h>
#include <Xm/Label.h>

#include <set>
#include <span>

using namespace rig;
using namespace std::chrono_literals;

/// The cursor that the server shows, in the characters of a cursor image; other colours than black count as '.'.
struct ShownCursor {
    ShownCursor()
    {
        const x11::XlibMemory<XFixesCursorImage> image(XFixesGetCursorImage(observer()));
        hotSpot = {image->xhot, image->yhot};
        for (const unsigned long pixel : std::span(image->pixels, image->width * image->height)) {
            const auto argb = static_cast<std::uint32_t>(pixel);
            pixels += argb >> 24 == 0 ? ' ' : argb == 0xFF000000 ? '*' : '.';
            colours.push_back(argb & 0xFFFFFF);
        }
    }

    Point hotSpot;
    std::string pixels;
    std::vector<Colour> colours;
};

class HelpTest : public DialogTest {
protected:
    static inline const Names activated{"PushBActivate"};

    /// Hidden, with a grid.
    VYRDlgDocument& newDocument()
    {
        auto& document = *new VYRDlgDocument(&application(), "document", VYRDlgGridLayout);
        document.SetRectDimensions(100, 100, 300, 400);
        return document;
    }

    template <class Object, class... Rest>
    static Object& place(VYRDialog& father, const char* name, short row, short column, Rest... rest)
    {
        auto& object = *new Object(&father, name, rest...);
        object.SetGridConstraints(row, column, 1, 1, VYRDlgGridConstraints().justification);
        return object;
    }

    /// The tooltip, long help or easy warning that is shown.
    Widget popup() { return find(l_VYRDialog::GetApplicationWidget(), "HelpShell"); }
    /// With its border.
    Area popupArea()
    {
        const Area inner = areaOf(popup());
        return {inner.x - 1, inner.y - 1, inner.width + 2, inner.height + 2};
    }
    std::string popupText()
    {
        const Widget shell = popup();
        return shell ? textOf(x11::get<WidgetList>(shell, XmNchildren)[0]) : "(none)";
    }

    /// Late enough not to count as the repetition of the last key.
    void pressAfresh(const std::string& chord)
    {
        user.pause(110ms);
        user.key(chord);
    }
};
