#pragma once

#include "rig/DialogTest.h"

#include "VYRDlgEditor.h"
#include "core/Envelope.h"

#include <Xm/Text.h>

class Editor : public rig::DialogTest {
protected:
    static Widget fieldOf(VYRDlgEditor& editor) { return letterOf(&editor)->GetBaseWidget(0); }

    static std::string shown(VYRDlgEditor& editor)
    {
        rig::settle();
        return rig::textOf(fieldOf(editor));
    }

    /// Selects all that the field reads and types over it.
    void retype(VYRDlgEditor& editor, const std::string& text)
    {
        user.click(editor);
        user.key("Ctrl+slash");
        user.type(text);
    }

    /// sentBy without the changes of the selection, which come with nearly every key.
    rig::Names eventsOf(VYRDlgEditor& editor)
    {
        rig::Names names = sentBy(editor);
        std::erase(names, "SelectionChange");
        return names;
    }
};
