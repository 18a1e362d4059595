#pragma once

#include "VYRMetaClass.h"

#include <cstddef>

class VYRSysWeakRef;

/// The root of the reference-counted objects. They belong to the thread of the event loop.
///
/// An object starts with one reference. Only objects made with `new` are freed by counting: members, statics and
/// local variables never are.
class VYRBaseUnknown {
public:
    VYRBaseUnknown();
    /// A copy is a new object, with its own count and no weak references.
    VYRBaseUnknown(const VYRBaseUnknown&) : VYRBaseUnknown() {}
    VYRBaseUnknown& operator=(const VYRBaseUnknown&) { return *this; }
    virtual ~VYRBaseUnknown();

    static void* operator new(std::size_t size);
    static void operator delete(void* block);

    /// Both answer the new count.
    virtual unsigned long AddRef();
    virtual unsigned long Release();

    static VYRMetaClass* MetaObject();
    static const char* ClassName() { return MetaObject()->name; }
    virtual VYRMetaClass* GetMetaObject() const;
    /// The class name.
    virtual const char* IsA() const;
    virtual int IsAKindOf(const char* className) const;

    /// This object with a reference added when it is of that class, else null.
    virtual VYRBaseUnknown* QueryInterface(const char* className);
    /// The object that this one is a facet of (not owned); itself unless SetImpl said otherwise.
    virtual VYRBaseUnknown* GetImpl();
    virtual void SetImpl(VYRBaseUnknown* implementation);
    /// True for a facet whose implementation has died.
    virtual int IsNull() const;
    /// True when both have the same implementation.
    virtual int IsEqual(VYRBaseUnknown* other);

    /// A weak reference to this object, which the caller releases. VYRWeak does that by itself.
    VYRSysWeakRef* GetComponentWeakRef();

protected:
    /// Deletes the object whatever its count, unless it was not made with `new`.
    void deleteIfAllocated();

private:
    friend class VYRSysWeakRef;

    unsigned long references = 1;
    bool allocated;
    VYRSysWeakRef* weakSelf = nullptr;
    VYRSysWeakRef* weakImplementation = nullptr;
};

/// Makes an object of a class that lives in the shared library "lib<moduleName>.so", found as dlopen finds it.
/// The module exports `extern "C" void* VYRCreate<className>(void* parameters)`, whose answer is passed on.
/// Null when the module or the class is missing. `interfaceName` is not used.
void* VYRCreateExternalObject(const char* className, const char* interfaceName, const char* moduleName,
                              void* parameters);
