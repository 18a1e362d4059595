#include "document/l_VYRDlgDocument.h"

#include "VYRCleaner.h"
#include "VYRDlgNotifications.h"
#include "x11/Memory.h"
#include "x11/Resources.h"
#include "x11/Transfers.h"
#include "x11/WidgetRef.h"

#include <X11/Xatom.h>
#include <Xm/DragDrop.h>

#include <memory>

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

/// Motif destroys its transfer object once the last answer is in or the time for it is up.
void DropTransferOver(Widget, XtPointer closure, XtPointer)
{
    const std::unique_ptr<x11::WidgetRef> site(static_cast<x11::WidgetRef*>(closure));
    if (*site)
        x11::answered(*site);
}

void DocumentDropProc(Widget site, XtPointer, XtPointer call)
{
    if (!call)
        return;
    l_VYRDialog* document = l_VYRDialog::fromWidget(site);
    XmDropTransferEntryRec transfers[] = {{document, atomNamed("COMPOUND_TEXT")}, {document, atomNamed("FILE_NAME")}};
    const x11::Args args(XmNdropTransfers, transfers, XmNnumDropTransfers, std::size(transfers), XmNtransferProc,
                         &DropTransferCallback);
    const Widget transfer =
        XmDropTransferStart(static_cast<XmDropProcCallbackStruct*>(call)->dragContext, args.data(), args.size());
    // Xt calls the window back with the answer, or without one when the source is too slow, even if it has been
    // destroyed by then: a document deleted meanwhile stays, hidden, until the transfer is over.
    if (transfer) {
        x11::awaitAnswer(site);
        XtAddCallback(transfer, XmNdestroyCallback, DropTransferOver, new x11::WidgetRef(site));
    }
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
