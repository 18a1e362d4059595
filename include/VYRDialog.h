#pragma once
// The letter stays inside the library.
class l_VYRDialog;

#pragma GCC visibility push(default)

#include "VYRCommand.h"
#include "VYRDlgConstants.h"
#include "VYRDlgCursorTable.h"
#include "VYRDlgGeometry.h"
#include "VYRDlgGridConstraints.h"
#include "VYRString.h"
#include "VYRUnicodeChar.h"
#include "VYRUnicodeString.h"

class VYRMsgCatalog;
class VYRRscCatalog;

/// Stub mode: while it is set, new dialog objects get no letter and nothing reaches the X server.
extern unsigned char VYRDlgBouchon;

/// The base of every dialog object: a command whose notifications travel up the command tree.
///
/// Make dialog objects with new. Deleting one is allowed at any time, also from its own callback, and takes its
/// descendants with it at the next idle step. Setters reach the screen at that step too.
///
/// The object is an envelope around its implementation, the letter. It has no letter in stub mode, without a father or
/// under a father that has none; it then does nothing and answers 0, null or an empty text.
class VYRDialog : public VYRCommand {
    VYR_DECLARE_CLASS;

#define VYR_DLG_CURSOR_ENUMERATOR(Name) Cursor##Name,
    enum VYRDlgCursor : int { VYR_DLG_CURSORS(VYR_DLG_CURSOR_ENUMERATOR) };
#undef VYR_DLG_CURSOR_ENUMERATOR

    ~VYRDialog() override;

    // The tree

    const VYRString& GetName() const override;
    unsigned long GetStyle() const;

    /// The nearest window, which for a window is the object itself; null when there is none.
    VYRDialog* GetFatherWindow() const;

    int GetChildCount() const;
    /// Counts from 0; -1 for an object that is not a child.
    int GetChildNumberFromChild(VYRDialog* child) const;
    VYRDialog* GetChildFromChildNumber(int number) const;

    /// Moves a box, control or black box under a box, window or tool bar; null takes it out of its father. Answers 0
    /// when the move is refused. In a window, a frame or a tab page it has no place until it is attached there (in a
    /// grid, given its constraints again), and keeps its former position meanwhile. Notifications and catalog keys
    /// still follow the father given at construction.
    int Reparent(VYRDialog* newFather);

    /// A pointer that the toolkit keeps for the client and never follows.
    void SetUserData(void* data);
    void* GetUserData() const;

    // State

    /// VYRDlgShow or VYRDlgHide. The getter does not look at the ancestors.
    void SetVisibility(unsigned long visibility);
    unsigned long GetVisibility() const;

    /// VYRDlgEnable or VYRDlgDisable; other values are ignored. A disabled object silences its descendants, whose own
    /// sensitivity stays as it is.
    void SetSensitivity(unsigned long sensitivity);
    unsigned long GetSensitivity() const;
    /// Non-zero when the object itself is enabled.
    int IsSetSensitivity() const;

    /// Puts the pending changes of this object and its brothers on the screen now, except during capture and replay.
    void Refresh(int = 0);

    /// Does nothing.
    void Dump(int = 0);

    // Geometry, in pixels inside the father

    /// Height comes before width. Values outside X's 16-bit range leave the geometry unchanged.
    void SetRectDimensions(int x, int y, int height, int width);
    void SetRectDimensions(const DRECT& rect);
    void GetRectDimensions(DRECT* rect) const;
    void SetRectPosition(int x, int y);
    void SetRectPosition(DPOS position);
    void GetRectPosition(DPOS* position) const;
    /// The position on the screen; 0, 0 for a control or box that has not been displayed yet.
    void GetAbsolutePosition(int& x, int& y) const;

    /// Ignored unless the father has the VYRDlgGridLayout style.
    void SetGridConstraints(const VYRDlgGridConstraints& constraints);
    void SetGridConstraints(short row, short column, short columnSpan, short rowSpan, unsigned int justification);
    const VYRDlgGridConstraints& GetGridConstraints() const;

    // Catalogs. An object's key is the path declared on one of its owners, then the identifiers of the objects below
    // that owner, then the item: "Opt.Main.Apply.Title". The outermost owner wins. A title, help text, mnemonic, icon
    // or accelerator found in a catalog silently blocks its setter.

    /// The object's part of a key, by default its name. Changing it reloads nothing.
    void SetResourceID(const VYRString& id);
    const VYRString& GetResourceID() const;

    /// Declares a catalog for this object and its descendants, which then load their resources anew.
    void AddResourcePath(const VYRMsgCatalog& catalog, const VYRString& path);
    void AddResourcePath(const VYRRscCatalog& catalog, const VYRString& path);
    /// Declares the message catalog and the resource catalog of that name, as far as they exist.
    void AddResourcePath(const VYRString& catalogName, const VYRString& path);

    /// Override it to name catalogs for index 0, 1, ... until null. Their keys have no path and begin below this
    /// object; they are asked after the declared catalogs.
    virtual const char* GetResourceFilename(int index) const;

    /// Look up an item of this object, a text in the message catalogs or a value in the resource catalogs. Non-zero
    /// when found. A message that takes parameters is not found without them.
    int GetResourceValueFromKey(const VYRString& key, VYRUnicodeString& value, VYRUnicodeString* parameters = nullptr);
    int GetResourceFromKey(const VYRString& key, VYRString& value, VYRString* parameters = nullptr, int count = 0);

    // Texts

    /// By default the object's name.
    void SetTitle(const VYRUnicodeString& title);
    const VYRUnicodeString& GetTitle();

    /// The underlined character of a menu or menu item.
    void SetMnemonic(VYRUnicodeChar mnemonic);
    VYRUnicodeChar GetMnemonic();

    /// Shown in the status bar while the pointer is over the object.
    void SetHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetHelp();

    /// The tooltip.
    void SetShortHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetShortHelp();

    /// Shown on a help request, also for descendants that have none. An identifier adds a more-information line.
    void SetLongHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetLongHelp();
    void SetLongHelpId(const VYRUnicodeString& id);

    /// Shown beside the command line of the status bar while the pointer is over the object.
    void SetPowerInputHelp(const VYRUnicodeString& text);
    const VYRUnicodeString& GetPowerInputHelp() const;

    /// 1 sets the VYRDlgPowerInputLink style and 0 clears it; other values are ignored.
    void SetPowerInputLink(int link);

    /// Write to the status bar of the document window above this object, if there is one.
    void SetStatusBarText(const VYRUnicodeString& text);
    void SetStatusBarTemporaryText(const VYRUnicodeString& text);

    // Accelerators

    /// The X keysym in the low 16 bits, with bit 31 for Alt, bit 30 for Ctrl and bit 29 for Shift.
    void SetAccelerator(unsigned long accelerator);
    unsigned long GetAccelerator();
    /// For instance "Ctrl+Shift+F5"; an unknown key changes nothing. The getter's text lasts until its next call.
    void SetAcceleratorString(const VYRUnicodeString& text);
    const VYRUnicodeString& GetAcceleratorString();
    void RemoveAccelerator();

    /// The key names that accelerator texts may use, ended by a null entry.
    static const char* const KeyName[];

    // Icons

    /// Names of BMP files on VYRGraphicPath; an empty name stands for no icon of that kind.
    void SetIconName(const VYRString& normal, const VYRString& selected = "", const VYRString& focus = "",
                     const VYRString& disabled = "", short smallIcon = 0);
    /// Has no visible effect.
    void SetIconType(VYRDlgIconType type);

    // Cursors

    /// Shows a built-in cursor over the object and answers the previous one. Without one the answer is 0.
    int SetCursor(VYRDlgCursor cursor);
    int GetCursor() const;

    /// Makes a cursor from at most 32 by 32 characters, row after row: '*' black, '.' white, ' ' transparent. Answers 0
    /// for invalid input.
    static unsigned int DefineCursor(int width, int height, int hotX, int hotY, const char* image);
    static void FreeCursor(unsigned int cursor);
    /// Shows a cursor made by DefineCursor, in place of the built-in one, until ResetCursor.
    void UseCursor(unsigned int cursor);
    void ResetCursor();

    // Notifications. Each is one instance for the whole process: compare them by address.

    /// The object's widget has been made.
    VYRNotification* GetCreateNotification() const;
    VYRNotification* GetVisibilityNotification() const;
    VYRNotification* GetResizeNotification() const;
    /// Help was requested and there is no long help to show.
    VYRNotification* GetHelpNotification() const;

    /// These are VYRDlgDragNotification objects, whose members hold only during the callback.
    VYRNotification* GetDragButtonNotification() const;
    VYRNotification* GetStartDragNotification() const;
    VYRNotification* GetDragEnterNotification() const;
    VYRNotification* GetDragOverNotification() const;
    VYRNotification* GetDragLeaveNotification() const;
    VYRNotification* GetDropNotification() const;
    VYRNotification* GetEndDropNotification() const;
    VYRNotification* GetCancelDragNotification() const;

    // As a command

    /// Activate shows the object; Desactivate and Cancel hide it.
    int Activate(VYRCommand* from, VYRNotification* notification) override;
    int Desactivate(VYRCommand* from, VYRNotification* notification) override;
    int Cancel(VYRCommand* from, VYRNotification* notification) override;

    /// The object leaves the screen and falls silent at the next idle step, and is deleted by the command framework.
    void RequestDelayedDestruction() override;

    /// Capture and replay of one notification; the answer is a VYRRecordResult.
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // For the toolkit itself

    virtual l_VYRDialog* GetLetterObject() const
    {
        return letter;
    }
    /// Forgets the letter without destroying it.
    virtual void ResetLetterObject()
    {
        letter = nullptr;
    }

protected:
    /// Makes no letter: that is up to the concrete class.
    VYRDialog(VYRDialog* father, const VYRString& name, unsigned long style);

    // What concrete envelopes are written with; see core/Envelope.h.
    template <class Letter, class Envelope>
    void makeLetter(Envelope* self, VYRDialog* father, const VYRString& name, unsigned long style,
                    const char* immersiveClass = nullptr);
    template <class Letter, class... Arguments>
    void makeTopLetter(const char* immersiveClass, const VYRString& name, unsigned long style,
                       Arguments&&... arguments);
    template <class Letter>
    Letter* typedLetter() const;
    template <class Operation, class Letter, class... Arguments>
    decltype(auto) toLetter(Operation Letter::*operation, Arguments&&... arguments) const;
    template <class Notification>
    Notification* notificationOfLetter() const;

private:
    bool needsOwnLetter(const char* immersiveClass, VYRDialog* father, const VYRString& name, unsigned long style);

    l_VYRDialog* letter = nullptr;
};

#pragma GCC visibility pop
