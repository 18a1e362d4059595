#include "VYRBaseUnknown.h"

#include "VYRSysWeakRef.h"

#include <cstdint>
#include <dlfcn.h>
#include <string>

namespace {

/// The blocks that operator new has handed out and whose object is not constructed yet. There can be several, because
/// a constructor's arguments are evaluated after its allocation. A constructor that finds its object in none of them
/// is building a member, a static or a local variable.
class FreshBlocks {
public:
    void add(const void* start, std::size_t size)
    {
        if (count < capacity)
            blocks[count++] = {reinterpret_cast<std::uintptr_t>(start), size};
    }

    bool claim(const void* object)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (reinterpret_cast<std::uintptr_t>(object) - blocks[i].start < blocks[i].size) {
                blocks[i] = blocks[--count];
                return true;
            }
        }
        return false;
    }

private:
    static constexpr std::size_t capacity = 64;
    struct {
        std::uintptr_t start;
        std::size_t size;
    } blocks[capacity];
    std::size_t count;
};

thread_local FreshBlocks freshBlocks;

} // namespace

void* VYRBaseUnknown::operator new(std::size_t size)
{
    void* block = ::operator new(size);
    freshBlocks.add(block, size);
    return block;
}

void VYRBaseUnknown::operator delete(void* block)
{
    // The block is still fresh when a constructor's argument threw.
    freshBlocks.claim(block);
    ::operator delete(block);
}

VYRBaseUnknown::VYRBaseUnknown() : allocated(freshBlocks.claim(this)) {}

VYRBaseUnknown::~VYRBaseUnknown()
{
    if (weakImplementation)
        weakImplementation->Release();
    if (weakSelf) {
        weakSelf->target = nullptr;
        weakSelf->Release();
    }
}

unsigned long VYRBaseUnknown::AddRef()
{
    return ++references;
}

unsigned long VYRBaseUnknown::Release()
{
    if (references > 1)
        return --references;
    deleteIfAllocated();
    return 0;
}

void VYRBaseUnknown::deleteIfAllocated()
{
    // Whatever the destructors set off must neither delete the object again nor revive it through a weak reference.
    if (std::exchange(allocated, false)) {
        references = 0;
        delete this;
    }
}

VYRMetaClass* VYRBaseUnknown::MetaObject()
{
    static VYRMetaClass* const registered = fct_RetrieveMetaObject("VYRBaseUnknown", 1, nullptr, "VYRNull", "Platform",
                                                                   sizeof(VYRBaseUnknown), &typeid(VYRBaseUnknown));
    return registered;
}

VYRMetaClass* VYRBaseUnknown::GetMetaObject() const
{
    return MetaObject();
}

const char* VYRBaseUnknown::IsA() const
{
    return GetMetaObject()->name;
}

int VYRBaseUnknown::IsAKindOf(const char* className) const
{
    return GetMetaObject()->IsAKindOf(className);
}

VYRBaseUnknown* VYRBaseUnknown::QueryInterface(const char* className)
{
    if (!IsAKindOf(className))
        return nullptr;
    AddRef();
    return this;
}

VYRBaseUnknown* VYRBaseUnknown::GetImpl()
{
    return weakImplementation ? weakImplementation->PeekComponent() : this;
}

void VYRBaseUnknown::SetImpl(VYRBaseUnknown* implementation)
{
    if (VYRSysWeakRef* previous =
            std::exchange(weakImplementation, implementation ? implementation->GetComponentWeakRef() : nullptr))
        previous->Release();
}

int VYRBaseUnknown::IsNull() const
{
    return weakImplementation && !weakImplementation->PeekComponent();
}

int VYRBaseUnknown::IsEqual(VYRBaseUnknown* other)
{
    return other && GetImpl() == other->GetImpl();
}

VYRSysWeakRef* VYRBaseUnknown::GetComponentWeakRef()
{
    if (!weakSelf)
        weakSelf = new VYRSysWeakRef(this);
    weakSelf->AddRef();
    return weakSelf;
}

void* VYRCreateExternalObject(const char* className, const char*, const char* moduleName, void* parameters)
{
    if (!className || !moduleName)
        return nullptr;
    // The module is never closed: its objects and meta classes point into it.
    void* module = dlopen(("lib" + std::string(moduleName) + ".so").c_str(), RTLD_NOW);
    void* creator = module ? dlsym(module, ("VYRCreate" + std::string(className)).c_str()) : nullptr;
    return creator ? reinterpret_cast<void* (*)(void*)>(creator)(parameters) : nullptr;
}
