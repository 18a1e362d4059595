#pragma once
#pragma GCC visibility push(default)

class VYRDlgNotify;
class VYRUnicodeString;

class VYRDlgNotifyProtected {
public:
    /// The same as the box's DisplayBlocked; 0 for a null box.
    static int DisplayBlockedSimplified(VYRDlgNotify* box, const VYRUnicodeString& message,
                                        const VYRUnicodeString& title);
};

#pragma GCC visibility pop
