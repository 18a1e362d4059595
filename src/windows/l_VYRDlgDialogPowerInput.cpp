/*
 * Connects a dialog to the power input bar of its document window, looking the bar up again on
 * each call. Showing the dialog may first claim the bar's focus and then lets the bar decide the
 * visibility; UpdatePowerInput refills the bar's field list from the child letters and has the bar
 * refresh itself. Without a bar, the queries give a fallback answer and the other methods leave
 * power input alone.
 */
#include "windows/l_VYRDlgDialog.h"

#include "core/Envelope.h"
#include "windows/PowerInputBar.h"

PowerInputBar* l_VYRDlgDialog::powerInputBar() const
{
    return documentWindow() ? documentWindow()->GetStatusBar() : nullptr;
}

bool l_VYRDlgDialog::feedsPowerInput()
{
    if (hasStyle(VYRDlgMDIChild | VYRDlgModal))
        return false;
    l_VYRDlgList fields;
    // The list is a throwaway that serves for counting: one field from a child is enough, even
    // without the link style.
    for (l_VYRDialog* child : childLetters())
        child->BuildPowerInputFieldList(fields, 0);
    return hasStyle(VYRDlgPowerInputLink) || fields.count > 0;
}

void l_VYRDlgDialog::SetVisibility(unsigned long visibility)
{
    if (PowerInputBar* bar = powerInputBar()) {
        // The focus request comes before the visibility query, so the bar can take it into account
        // in its answer.
        if (bar->GetPowerInputFocus() != this && feedsPowerInput())
            TakePowerInputFocus();
        if (visibility == VYRDlgShow)
            visibility = bar->GetPowerInputPanelVisibility(this);
    }
    l_VYRDlgWindow::SetVisibility(visibility);
}

void l_VYRDlgDialog::TakePowerInputFocus()
{
    // The bar would keep pointing to a dialog that has already released it for the last time.
    if (PowerInputBar* bar = powerInputBar(); bar && !dying)
        bar->SetPowerInputFocus(this, 1);
}

void l_VYRDlgDialog::ReleasePowerInputFocus()
{
    if (PowerInputBar* bar = powerInputBar())
        bar->SetPowerInputFocus(this, 0);
}

void l_VYRDlgDialog::UpdatePowerInput()
{
    PowerInputBar* bar = powerInputBar();
    if (!bar)
        return;
    l_VYRDlgList& fields = bar->GetPowerInputControlsList();
    fields.empty();
    for (l_VYRDialog* child : childLetters())
        child->BuildPowerInputFieldList(fields, style & VYRDlgPowerInputLink);
    bar->UpdatePowerInput();
}

const VYRUnicodeString& l_VYRDlgDialog::BuildPowerInputLabel()
{
    return powerInputBar() ? powerInputBar()->BuildPowerInputLabel() : letterlessAnswer<const VYRUnicodeString&>();
}

const VYRUnicodeString& l_VYRDlgDialog::BuildPowerInputText()
{
    return powerInputBar() ? powerInputBar()->BuildPowerInputText() : letterlessAnswer<const VYRUnicodeString&>();
}

int l_VYRDlgDialog::ParsePowerInputText(VYRUnicodeString* fields, int count)
{
    return powerInputBar() ? powerInputBar()->ParsePowerInputText(fields, count) : 0;
}
