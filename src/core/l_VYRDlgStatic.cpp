/*
 * Finds a shared notification by class name: the instances listed by VYR_DLG_SHARED_NOTIFICATIONS
 * are compared in turn through IsA, and a null or unlisted name gives null.
 */
#include "core/l_VYRDlgStatic.h"

#include <cstring>

l_VYRDlgStatic* Static;

l_VYRDlgStatic::l_VYRDlgStatic() : emptyText() {}
l_VYRDlgStatic::~l_VYRDlgStatic() = default;

VYRNotification* l_VYRDlgStatic::notificationNamed(const char* className)
{
#define INSTANCE(Class, Base) notification<Class>(),
    VYRNotification* const instances[] = {VYR_DLG_SHARED_NOTIFICATIONS(INSTANCE)};
    for (VYRNotification* instance : instances) {
        if (className && std::strcmp(instance->IsA(), className) == 0)
            return instance;
    }
    return nullptr;
}
