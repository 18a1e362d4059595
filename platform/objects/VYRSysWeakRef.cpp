/*
 * Turns a weak reference into a counted one, which the caller must release, while the target
 * lives.
 */
#include "VYRSysWeakRef.h"

VYRBaseUnknown* VYRSysWeakRef::GetComponent() const
{
    if (!target || target->references == 0)
        return nullptr;
    target->AddRef();
    return target;
}

unsigned long VYRSysWeakRef::Release()
{
    const unsigned long left = --references;
    if (left == 0)
        delete this;
    return left;
}
