#pragma once
#pragma GCC visibility push(default)

#include "VYRUnicodeString.h"

/// How a dialog-design tool gives the toolkit the properties of one designed widget. The tool implements it; the
/// toolkit uses it only during a call.
///
/// A path joins nested names with "/". A property is applied only when its child "IsDefault" reads exactly "false", and
/// a flag is set only when it reads exactly "true".
class KWxDevPropertyReader {
public:
    virtual VYRUnicodeString GetString(const char* path) = 0;
    virtual int GetInt(const char* path) = 0;
    virtual int GetBool(const char* path) = 0;
    virtual float GetFloat(const char* path) = 0;
    virtual double GetDouble(const char* path) = 0;
    /// What the converter KWxDevGet<type>Value makes of the property's text.
    virtual unsigned long GetEnum(const char* path, const char* type) = 0;

    /// The number of elements of a list.
    virtual int GetCount(const char* path) = 0;
    /// Moves into an element of a list, counted from 0. There the path "this" names the element's value.
    virtual void Enter(const char* path, int index) = 0;
    virtual void Leave() = 0;

protected:
    ~KWxDevPropertyReader() = default;
};

#pragma GCC visibility pop
