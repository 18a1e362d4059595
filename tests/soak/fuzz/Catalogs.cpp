/*
 * Loads each input both as a message catalog and as a resource file, then builds, shows and
 * destroys a dialog whose objects have the names used in the samples. Titles, icons and
 * accelerators from the input thus get a chance to reach real widgets. An input that does not load
 * as a catalog ends before the dialog is made.
 */
#include "VYRDlgBarMenu.h"
#include "VYRDlgDialog.h"
#include "VYRDlgFrame.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgSubMenu.h"
#include "VYRMsgCatalog.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

namespace soak {
namespace {

Samples samples()
{
    // After "P", a key follows the names of nested objects: "P.frame.button.Title" belongs to the
    // button in the frame that read() makes. Renaming an object there means renaming it here.
    return {
        R"({"P.Title":"Mesh","P.BOK":"Go","P.Saved":"{1} was saved in {2}","P.Margin":4} // The window.)",
        R"({"P.bar.menu.Title":"File","P.bar.menu.Mnemonic":"F","P.bar.menu.item.Title":"Open",)"
        R"("P.bar.menu.item.Mnemonic":"O","P.bar.menu.item.Accelerator":"Ctrl+O","P.bar.menu.item.Icon":"CheckLock"})",
        R"({"P.frame.Title":"Loads","P.frame.label.Title":"Force","P.frame.button.Title":"Add",)"
        R"("P.frame.button.ShortHelp":"Adds a load","P.frame.button.Accelerator":"F5"})",
        R"({"P.frame.label.Icon":"CheckLock","P.frame.button.Icon":"CheckLock","P.frame.button.IconSel":"CheckUnlock"})",
    };
}

void read(const std::string& input)
{
    // A process reads each name once.
    static int count = 0;
    const std::string name = "Catalog" + std::to_string(++count);
    writeFile(name + ".msg.json", input);
    writeFile(name + ".rsc.json", input);
    if (!VYRMsgCatalog().LoadMsgCatalog(name))
        return;
    const VYRUnicodeString parameter = "Beam";
    // The sample text has places for {1} and {2} but gets one parameter, so a place without a
    // value is tried too.
    VYRMsgCatalog::BuildMessage(name, "P.Saved", &parameter, 1);

    auto* dialog = new VYRDlgDialog(hostDialog(), "dialog");
    dialog->AddResourcePath(VYRString(name), "P");
    new VYRDlgPushItem(new VYRDlgSubMenu(new VYRDlgBarMenu(dialog, "bar"), "menu"), "item");
    auto* frame = new VYRDlgFrame(dialog, "frame");
    new VYRDlgLabel(frame, "label");
    new VYRDlgPushButton(frame, "button");
    show(dialog);
    destroy(dialog);
}

} // namespace

const Target catalogs{samples, read};

} // namespace soak
