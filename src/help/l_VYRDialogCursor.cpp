#include "core/l_VYRDialog.h"

#include "VYRServices.h"

#include <algorithm>
#include <cstdio>

decltype(cursorHandles) cursorHandles{};
std::vector<Cursor> l_VYRDialog::UserDefinedCursor;

int l_VYRDialog::SetCursor(VYRDialog::VYRDlgCursor cursor)
{
    const int previous = GetCursor();
    if (cursor >= 0 && cursor < std::ssize(cursorHandles) && cursorHandles[cursor] != None) {
        cursorIndex = cursor;
        invalidate(Dirty::Cursor);
    } else if (VYRDevelopmentStage()) {
        std::printf("Invalid cursor %d\n", cursor);
    }
    return previous;
}

void l_VYRDialog::UseCursor(unsigned int cursor)
{
    if (std::ranges::count(UserDefinedCursor, cursor) == 0)
        return;
    userCursor = cursor;
    invalidate(Dirty::Cursor);
}

void l_VYRDialog::ResetCursor()
{
    userCursor = removeUserCursor;
    invalidate(Dirty::Cursor);
}

void l_VYRDialog::GetWidgetWithCursor(l_VYRDlgList& widgets) const
{
    for (const l_VYRDialog* child : childLetters())
        child->GetWidgetWithCursor(widgets);
    if (cursorIndex != noCursor && widget)
        widgets.insertTail(widget);
}
