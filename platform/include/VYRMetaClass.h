#pragma once

#include <typeinfo>

class VYRBaseUnknown;

/// Describes one class at run time. Meta classes live as long as the process.
class VYRMetaClass {
public:
    /// True for the class itself and for each of its bases.
    int IsAKindOf(const char* className) const;
    int IsAKindOf(const VYRMetaClass* other) const;

    long classId;
    const char* name;
    const VYRMetaClass* parent;
    const char* framework;
    long objectSize;
    const std::type_info* type; ///< The C++ class that registered it; null when it did not say.
};

/// Registers a class the first time, and answers the same meta class for that name ever after.
VYRMetaClass* fct_RetrieveMetaObject(const char* className, int kind, VYRMetaClass* parent, const char* typeName,
                                     const char* framework, long objectSize, const std::type_info* type = nullptr);

/// Gives a class derived from VYRBaseUnknown a meta class of its own. What follows it in the class is public.
///
///     class Saved : public VYRNotification {
///         VYR_DECLARE_CLASS;
///         Saved();
///     };
///     VYR_DEFINE_CLASS(Saved, VYRNotification); // in one source file
#define VYR_DECLARE_CLASS                                                                                              \
public:                                                                                                                \
    static VYRMetaClass* MetaObject();                                                                                 \
    static const char* ClassName()                                                                                     \
    {                                                                                                                  \
        return MetaObject()->name;                                                                                     \
    }                                                                                                                  \
    static long ClassId()                                                                                              \
    {                                                                                                                  \
        return MetaObject()->classId;                                                                                  \
    }                                                                                                                  \
    static VYRBaseUnknown* CreateItself()                                                                              \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    VYRMetaClass* GetMetaObject() const override;                                                                      \
    static VYRMetaClass* meta_object

/// Defines what VYR_DECLARE_CLASS declares, for a class of the framework "Dialog".
#define VYR_DEFINE_CLASS(Class, Parent) VYR_DEFINE_CLASS_IN(Class, Parent, "Dialog")

#define VYR_DEFINE_CLASS_IN(Class, Parent, framework)                                                                  \
    VYRMetaClass* Class::MetaObject()                                                                                  \
    {                                                                                                                  \
        static VYRMetaClass* const registered = meta_object = fct_RetrieveMetaObject(                                  \
            #Class, 1, Parent::MetaObject(), "VYRNull", framework, sizeof(Class), &typeid(Class));                     \
        return registered;                                                                                             \
    }                                                                                                                  \
    VYRMetaClass* Class::GetMetaObject() const                                                                         \
    {                                                                                                                  \
        return MetaObject();                                                                                           \
    }                                                                                                                  \
    VYRMetaClass* Class::meta_object = nullptr
