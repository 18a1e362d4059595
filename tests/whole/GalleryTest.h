#pragma once

#include "rig/DialogTest.h"

#include "VYRRecord.h"
#include "gallery/Gallery.h"

/// The gallery as the application under test.
class GalleryTest : public rig::DialogTest {
protected:
    GalleryTest()
    {
        makeApplication = [] { return new gallery::Gallery; };
    }

    gallery::Workbench& bench()
    {
        application();
        rig::settle();
        return static_cast<gallery::Gallery&>(application()).document();
    }

    /// By its names below the document window: "Menus/File".
    template <class Object = VYRDialog>
    static Object& at(const std::string& path)
    {
        auto* object = dynamic_cast<Object*>(VYRRecord::GetMain()->GetCmdFromPath(VYRString("//Workbench/" + path)));
        if (!object)
            throw std::runtime_error("the gallery has no " + path);
        return *object;
    }

    /// What reads so on the screen, in the object of that path.
    static Widget labelled(const std::string& path, const std::string& text)
    {
        const Widget widget = rig::findLabelled(at(path), text);
        if (!widget)
            throw std::runtime_error(path + " does not show " + text);
        return widget;
    }

    void choose(const std::string& menu, const std::string& item)
    {
        user.click(labelled("Menus", menu));
        user.click(at("Menus/" + menu + "/" + item));
    }
};
