/*
 * Writes each input as two setting repositories, one for positions and one for the editors'
 * history, and makes the objects that the input names. These are all shown, then all destroyed,
 * and at last the positions are saved. Both repositories are in place before the first object is
 * made and remain until the next input replaces them.
 */
#include "VYRDlgDialog.h"
#include "VYRDlgDocument.h"
#include "VYRDlgEditor.h"
#include "VYRDlgFrame.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgToolBar.h"
#include "VYRSettingRepository.h"
#include "application/l_VYRInteractiveApplication.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

namespace soak {
namespace {

Samples samples()
{
    // Keys begin with the name of an object from makeReaders(): dialog, field, tools or pane. The
    // names have to agree, or the values have no object to go to.
    return {
        R"({"locked":["dialog.path"],"values":{"dialog.path":[120,80],"field.StackSize":[2],)"
        R"("field.Stack":["12 mm",{"bytes":[99,233]}]}})",
        R"({"values":{"tools.General.ToolBarSettings":[3636,0,0,8192,0,0,1,40,2]}})",
        R"({"values":{"tools.General.ToolBarSettings":[3737,0,0,4097,200,100,1,0,0]}})",
        R"({"values":{"pane.General.ToolBarSettings":[3838,0,0,8192,0,0,90,60,60,90,80,80,1,2,30]}})",
        R"({"values":{"pane.General.ToolBarSettings":[3939,0,0,8193,50,70,90,60,60,90,80,80,1,2,30]}})",
    };
}

/// The objects that read settings, as far as the input names them.
std::vector<VYRDialog*> makeReaders(const std::string& input)
{
    // A plain search of the text, so a name counts wherever it stands, even inside a value. An
    // input without any of the names makes no objects, but is still loaded and saved.
    const auto names = [&](const char* name) { return input.find(name) != std::string::npos; };
    std::vector<VYRDialog*> readers;
    if (names("dialog")) {
        readers.push_back(new VYRDlgDialog(hostDocument(), "dialog"));
        new VYRDlgEditor(readers.back(), "field");
    }
    if (names("tools")) {
        readers.push_back(new VYRDlgToolBar(hostDocument(), "tools"));
        (new VYRDlgPushButton(readers.back(), "button"))->SetIconName("CheckLock");
    }
    if (names("pane")) {
        // The dockable style and the inner frame set this bar apart from "tools", and the samples
        // give it a longer list of numbers.
        readers.push_back(new VYRDlgToolBar(hostDocument(), "pane", VYRDlgDockableFrame));
        new VYRDlgPushButton(new VYRDlgFrame(readers.back(), "frame"), "button");
    }
    return readers;
}

void read(const std::string& input)
{
    // A process reads each name once.
    static int count = 0;
    const std::string name = "Settings" + std::to_string(++count);
    writeFile(name + ".VYRSettings", input);
    VYRSettingRepository* repository = VYRSettingRepository::GetRepository(name.c_str());
    l_VYRInteractiveApplication::DialogPosition = repository;
    // Apart from the positions, out of which an editor clears its history.
    writeFile(name + "Stack.VYRSettings", input);
    l_VYRInteractiveApplication::DialogEditStack = VYRSettingRepository::GetRepository((name + "Stack").c_str());

    const std::vector<VYRDialog*> readers = makeReaders(input);
    // All are on the screen together before the first one goes, so their settings are in use side
    // by side.
    for (VYRDialog* reader : readers)
        show(reader);
    for (VYRDialog* reader : readers)
        destroy(reader);
    // Saved after the objects are gone, so that changes they make to the repository while closing
    // are part of what is written.
    require(repository->SaveRepository() >= 0, "settings that can be saved");
}

} // namespace

const Target settings{samples, read};

} // namespace soak
