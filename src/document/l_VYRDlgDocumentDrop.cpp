#include "document/l_VYRDlgDocument.h"

#include "VYRCleaner.h"
#include "VYRDlgNotifications.h"
#include "x11/Memory.h"
#include "x11/Resources.h"

#include <X11/Xatom.h>
#include <Xm/DragDrop.h>

namespace {

Atom atomNamed(const char* name)
{
    return XInternAtom(l_VYRDialog::GetApplicationDisplay(), name, False);
}

void DropTransferCallback(Widget, XtPointer closure, Atom*, Atom* type, XtPointer value, unsigned long* length, int*)
{
    const x11::XtMemory<char> bytes(static_cast<char*>(value));
    // The document may have been deleted while the source was answering.
    auto* letter = static_cast<l_VYRDialog*>(closure);
    if (bytes && type && length && l_VYRDialog::isLiving(letter) && letter->IsAKindOf(Kind::Document))
        static_cast<l_VYRDlgDocument*>(letter)->TransferProc(*type, {bytes.get(), *length});
}

void DocumentDropProc(Widget site, XtPointer, XtPointer call)
{
    if (!call)
        return;
    l_VYRDialog* document = l_VYRDialog::fromWidget(site);
    XmDropTransferEntryRec transfers[] = {{document, atomNamed("COMPOUND_TEXT")}, {document, atomNamed("FILE_NAME")}};
    const x11::Args args(XmNdropTransfers, transfers, XmNnumDropTransfers, std::size(transfers), XmNtransferProc,
                         &DropTransferCallback);
    XmDropTransferStart(static_cast<XmDropProcCallbackStruct*>(call)->dragContext, args.data(), args.size());
}

} // namespace

void l_VYRDlgDocument::registerDropSite()
{
    const Atom targets[] = {atomNamed("COMPOUND_TEXT"), atomNamed("FILE_NAME"), atomNamed("STRING")};
    const x11::Args args(XmNimportTargets, targets, XmNnumImportTargets, std::size(targets), XmNdropSiteOperations,
                         XmDROP_COPY, XmNdropSiteType, XmDROP_SITE_COMPOSITE, XmNdropProc, &DocumentDropProc);
    XmDropSiteRegister(mainWindowWidget, args.data(), args.size());
}

void l_VYRDlgDocument::TransferProc(Atom type, std::string_view value)
{
    const bool isText = type == atomNamed("COMPOUND_TEXT");
    if (!isText && type != XA_STRING)
        return;
    // In a text, a name counts only when a blank follows it.
    if (isText) {
        value = value.substr(0, value.find('\0'));
        value = value.substr(0, value.rfind(' ') + 1);
    }

    const KeepAlive acrossCallbacks(*this);
    while (!value.empty()) {
        const std::string fileName(value.substr(0, value.find(isText ? ' ' : '\0')));
        value.remove_prefix(std::min(fileName.size() + 1, value.size()));
        if (!fileName.empty() && !sendDroppedFile(fileName))
            return;
    }
}

bool l_VYRDlgDocument::sendDroppedFile(const VYRString& fileName)
{
    auto* notification = new VYRDlgDroppedFileNotification;
    notification->SetDroppedFile(fileName);
    VYRCleaner::DeleteOnTransactionEnd(notification);
    return Advise(notification);
}
