#pragma once
#pragma GCC visibility push(default)

/// A base for a client's own callback objects. The toolkit neither makes nor calls one.
class VYRDlgCallback {
public:
    VYRDlgCallback() = default;
    virtual ~VYRDlgCallback() = default;

    virtual void run() const {}
};

#pragma GCC visibility pop
