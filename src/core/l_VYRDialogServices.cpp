/*
 * Answers questions about a letter that need little of its state: how tool bars are positioned,
 * how large a character is, which buttons speech control can name. The walks hand the caller's
 * list down through the children and append to it, so the list's order follows the tree.
 */
#include "core/l_VYRDialog.h"

#include "VYRDlgDialog.h"
#include "VYRDlgSpeechControl.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDlgStatic.h"

namespace {

// NOVYRDLGADVANCEDTOOLBARPOSITIONING beats everything else. After it, the positive switch or a
// session that is no replay gives true. A replay follows the level in its record, where 0 means
// false, so that it matches the recorded session.
bool decideToolBarPositioning()
{
    constexpr const char* switchName = "VYRDLGADVANCEDTOOLBARPOSITIONING";
    if (VYRGetEnv("NOVYRDLGADVANCEDTOOLBARPOSITIONING"))
        return false;
    const VYRRecord* record = VYRRecord::GetMain();
    if (VYRGetEnv(switchName) || !record->IsReplay())
        return true;
    int recorded = 0;
    record->GetSoftwareRecordLevel(switchName, &recorded);
    return recorded != 0;
}

} // namespace

bool l_VYRDialog::AdvancedToolBarPositioning()
{
    // Decided at the first call and kept for the whole run. The main record must exist by then,
    // unless one of the two variables is set.
    static const bool advanced = decideToolBarPositioning();
    return advanced;
}

BSize l_VYRDialog::MaxSizeOfChar()
{
    using Application = l_VYRInteractiveApplication;
    if (Application::IsJapanese || Application::IsChinese || Application::IsKorean || Application::IsRussian)
        return {m_dwEditorCharacterWidth, m_dwEditorCharacterHeight};
    return {};
}

void l_VYRDialog::InitSpeechDlgList(VYRListValVYRDlgSpeechControl* list)
{
    if (!list || !envelope)
        return;
    constexpr const char* ok = "VYRDlgDialog.OKButton";
    constexpr const char* cancel = "VYRDlgDialog.CancelButton";
    constexpr const char* preview = "VYRDlgDialog.PreviewButton";
    constexpr const char* apply = "VYRDlgDialog.ApplyButton";
    constexpr const char* close = "VYRDlgDialog.CloseButton";
    // Tells whether the style was set, which lets the presets below be chained until one matches.
    const auto appendIf = [&](unsigned long styleBit, std::initializer_list<const char*> keys) {
        if (!hasStyle(styleBit))
            return false;
        for (const char* key : keys)
            list->Append({envelope, key});
        return true;
    };

    // Only the first preset counts.
    if (!appendIf(VYRDlgOKCancelButtons, {ok, cancel}) &&
        !appendIf(VYRDlgOKCancelPreviewButtons, {ok, cancel, preview}))
        appendIf(VYRDlgOKApplyCloseButtons, {ok, apply, close});
    // These do not look at what a preset has added: a letter with both VYRDlgOKCancelButtons and
    // VYRDlgOKButton lists the OK key twice.
    appendIf(VYRDlgOKButton, {ok});
    appendIf(VYRDlgCancelButton, {cancel});
    appendIf(VYRDlgPreviewButton, {preview});
    appendIf(VYRDlgApplyButton, {apply});
    appendIf(VYRDlgCloseButton, {close});
}

// Adds nothing for the letter itself and just passes the list on.
void l_VYRDialog::BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list)
{
    for (l_VYRDialog* child : childLetters())
        child->BuildSpeechDlgList(list);
}

const VYRUnicodeString& l_VYRDialog::GetInputText()
{
    // Static because a reference is returned, which must stay valid when there is no Static block.
    static const VYRUnicodeString withoutBlock;
    return Static ? Static->emptyText : withoutBlock;
}

// Values other than 0 and 1 leave the style as it is.
void l_VYRDialog::SetPowerInputLink(int link)
{
    if (link == 0)
        style &= ~VYRDlgPowerInputLink;
    else if (link == 1)
        style |= VYRDlgPowerInputLink;
}

// The null entry closes a letter's children, so the list keeps the nesting. A with children B and
// C gives A, B, null, C, null, null.
void l_VYRDialog::dumpTree(l_VYRDlgList* list)
{
    if (!list)
        return;
    list->insertTail(this);
    for (l_VYRDialog* child : childLetters())
        child->dumpTree(list);
    list->insertTail(nullptr);
}
