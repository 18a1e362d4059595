#include "core/DragRecord.h"

#include "VYRDialog.h"
#include "VYRDlgNotifications.h"
#include "VYRRecord.h"
#include "core/Record.h"

namespace {

const VYRString* pathOf(VYRDialog* dialog)
{
    return VYRRecord::GetMain()->GetPathFromCmd(dialog);
}

VYRDialog* dialogAt(const VYRString& path)
{
    return dynamic_cast<VYRDialog*>(VYRRecord::GetMain()->GetCmdFromPath(path));
}

} // namespace

bool DragRecord::canWrite(const VYRDlgDragNotification& drag)
{
    return pathOf(drag.SourceDialog) && pathOf(drag.TargetDialog);
}

void DragRecord::write(VYRMarshal& stream, const VYRDlgDragNotification& drag)
{
    for (const VYRString* path : {pathOf(drag.SourceDialog), pathOf(drag.TargetDialog)})
        stream.Write(*path, path->GetLengthInByte());
    stream << drag.x << drag.y << drag.PossibleEffects << drag.CurrentEffect << drag.KeyModifier;
}

DragRecord::DragRecord(VYRMarshal& stream, VYRDlgDragNotification& drag)
    : drag(drag), source(stream.ReadText()), target(stream.ReadText())
{
    drag.SourceDialog = dialogAt(source);
    drag.TargetDialog = dialogAt(target);
    stream >> drag.x >> drag.y >> drag.PossibleEffects >> drag.CurrentEffect >> drag.KeyModifier;
}

void DragRecord::trace() const
{
    record::traceDetail("SourceDialog = %p %s", static_cast<void*>(drag.SourceDialog), source.CastToCharPtr());
    record::traceDetail("TatgetDialog = %p %s", static_cast<void*>(drag.TargetDialog), target.CastToCharPtr());
    record::traceDetail("x = %d y = %d   PossibleEffects = %d", drag.x, drag.y, drag.PossibleEffects);
    record::traceDetail("CurrentEffect = %d KeyModifier = %d", drag.CurrentEffect, drag.KeyModifier);
}
