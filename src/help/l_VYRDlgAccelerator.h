#pragma once

#include "VYRUnicodeString.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

class l_VYRDialog;

/// The keysyms of VYRDialog::KeyName, entry for entry, ended by 0.
extern const unsigned short numkey[];
/// The name under which a key is displayed; null when it has none.
const char* nameOfKey(KeySym key);

/// What runs accelerators without being a letter: the MDI client.
class AcceleratorClient {
public:
    virtual void ExecuteAccelerator(const char* argument) = 0;

protected:
    ~AcceleratorClient() = default;
};

/// One key's registration in the table that the whole process shares.
class l_VYRDlgAccelerator {
public:
    // The parts of an accelerator's value.
    static constexpr std::uint32_t Key = 0xFFFF, Shift = 0x20000000, Ctrl = 0x40000000, Alt = 0x80000000;

    /// The key runs the owner's ExecuteAccelerator, or without an owner the client's.
    l_VYRDlgAccelerator(l_VYRDialog* owner, AcceleratorClient* client) : owner(owner), client(client) {}
    l_VYRDlgAccelerator(const l_VYRDlgAccelerator&) = delete;
    l_VYRDlgAccelerator& operator=(const l_VYRDlgAccelerator&) = delete;
    ~l_VYRDlgAccelerator();

    /// 0 takes the registration out of the table. The argument is kept, not copied.
    void InstallAccelerator(unsigned long newValue, const char* newArgument);
    /// Such as "Ctrl+S"; empty for a key without a name, which never matches.
    const VYRUnicodeString& GetAcceleratorText() const { return text; }

    /// Runs the first registration that matches, unless it is refused. `keysym` is as XtTranslateKey gives it.
    static void ActivateAccelerator(unsigned int modifiers, unsigned long keysym);

    /// Nothing for an unknown key name. Blanks, case and the order of the prefixes do not matter.
    static std::optional<std::uint32_t> parse(const VYRUnicodeString& source);
    static VYRUnicodeString describe(std::uint32_t value);
    /// Gives a letter an accelerator in place of the one that it has, without asking for an update.
    static void assign(l_VYRDialog& letter, std::uint32_t value);

private:
    /// In the order of installation.
    static std::vector<l_VYRDlgAccelerator*>& AcceleratorTable();

    bool matches(unsigned int pressedModifiers, KeySym pressed) const;

    l_VYRDialog* owner;
    AcceleratorClient* client;
    bool installed = false;
    VYRUnicodeString text;
    const char* argument = nullptr;
    std::uint32_t value = 0;
};
