/*
 * Creates messages by class name, counts their references and supplies defaults for messages that
 * carry no data.
 */
#include "VYRThrMessage.h"

#include <cstring>
#include <dlfcn.h>
#include <string>

VYRThrMessage* VYRThrMessage::Create(const char* className)
{
    // Create("Foo") calls the function VYRThrMsgCreateFoo, which must be visible to dlsym; without
    // one the answer is null.
    void* creator = className ? dlsym(RTLD_DEFAULT, ("VYRThrMsgCreate" + std::string(className)).c_str()) : nullptr;
    return creator ? reinterpret_cast<VYRThrMessage* (*)()>(creator)() : nullptr;
}

const char* VYRThrMessage::ClassName()
{
    return "VYRThrMessage";
}

const char* VYRThrMessage::IsA() const
{
    return ClassName();
}

int VYRThrMessage::IsAKindOf(const char* className) const
{
    return className && std::strcmp(className, ClassName()) == 0;
}

const char* VYRThrMessage::GetLoadName() const
{
    return nullptr;
}

int VYRThrMessage::StreamData(void** data, long* length)
{
    if (data)
        *data = nullptr;
    if (length)
        *length = 0;
    return 0;
}

int VYRThrMessage::UnstreamData(const void*, long)
{
    return 0;
}

// The last release deletes the object, so a caller that gets 0 must not use it again.
unsigned long VYRThrMessage::Release()
{
    const unsigned long left = --references;
    if (left == 0)
        delete this;
    return left;
}
