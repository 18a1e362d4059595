#pragma once

#include "VYRBaseUnknown.h"

#include <utility>

/// A counted reference that does not keep its target alive, and outlives it.
class VYRSysWeakRef {
public:
    /// The target with a reference added, which the caller releases; null once it has died.
    VYRBaseUnknown* GetComponent() const;
    /// The same without adding a reference.
    VYRBaseUnknown* PeekComponent() const { return target; }

    unsigned long AddRef() { return ++references; }
    unsigned long Release();

private:
    friend class VYRBaseUnknown;
    explicit VYRSysWeakRef(VYRBaseUnknown* object) : target(object) {}
    ~VYRSysWeakRef() = default;

    VYRBaseUnknown* target;
    unsigned long references = 1;
};

/// A pointer to a VYRBaseUnknown that becomes null when the object dies.
template <class T>
class VYRWeak {
public:
    VYRWeak() = default;
    VYRWeak(T* object) : pointer(object), reference(object ? object->GetComponentWeakRef() : nullptr) {}
    VYRWeak(const VYRWeak& other) : pointer(other.pointer), reference(other.reference)
    {
        if (reference)
            reference->AddRef();
    }
    VYRWeak& operator=(VYRWeak other)
    {
        std::swap(pointer, other.pointer);
        std::swap(reference, other.reference);
        return *this;
    }
    ~VYRWeak()
    {
        if (reference)
            reference->Release();
    }

    T* get() const { return expired() ? nullptr : pointer; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// True when it was given an object and that object has died.
    bool expired() const { return reference && !reference->PeekComponent(); }

private:
    T* pointer = nullptr;
    VYRSysWeakRef* reference = nullptr;
};
