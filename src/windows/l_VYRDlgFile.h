#pragma once

#include "VYRDlgFile.h"
#include "VYRListValVYRUnicodeString.h"
#include "windows/StandardDialog.h"

/// A Motif file selection dialog. Its static operations carry paths from a capture to a replay on another machine.
class l_VYRDlgFile : public StandardDialog {
public:
    /// What has a text. The buttons also have a sensitivity.
    enum Item {
        OKButton,
        ApplyButton,
        FilterButton,
        CancelButton,
        HelpButton,
        FilterLabel,
        DirectoriesLabel,
        FilesLabel,
        SelectionLabel,
        // No widget shows these three.
        PreviewCheck,
        NoPreview,
        ReadOnly,
        ItemCount
    };
    /// The values go into records. Help and Apply are the other way round in a dialog box.
    enum Response { NoAnswer, OK, Cancel, Help, Apply };

    /// What the user has chosen, as a record holds it.
    struct Answer {
        int response = NoAnswer;
        int readOnly = 0;
        VYRUnicodeString directory, selection, pattern;
        /// The pattern of the active filter.
        VYRString extension;
        /// In place of `selection`, when several files can be chosen.
        std::vector<VYRUnicodeString> files;
    };

    l_VYRDlgFile(l_VYRDialog* father, const VYRString& name, VYRDlgFile* envelope, unsigned long style);
    l_VYRDlgFile(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgFile* envelope,
                 unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::File || StandardDialog::IsAKindOf(code); }
    void loadResources() override;
    void update(unsigned long flags) override;
    /// Unlike other windows, it hides itself after the notification.
    void close() override;

    void setText(Item item, const VYRUnicodeString& text) { setLabel(items[item].text, text); }
    VYRUnicodeString getText(Item item);
    void setButtonSensitivity(Item button, unsigned long sensitivity);
    unsigned long getButtonSensitivity(Item button) const;

    void SetDirectorie(const VYRUnicodeString& directory);
    void GetDirectorie(VYRUnicodeString& directory);
    void SetFileName(const VYRUnicodeString& proposed);
    static int IsAvailableString(const VYRUnicodeString&) { return 1; }
    void SetFilterPattern(const VYRUnicodeString& pattern);
    void GetFilterPattern(VYRUnicodeString& pattern);
    int GetSelection(VYRUnicodeString* files, int room);
    int GetSelectionCount() const { return isMultiple() ? static_cast<int>(chosen.files.size()) : 1; }

    void SetFilterStrings(const VYRUnicodeString* descriptions, const VYRString* patterns, int count);
    int GetFilterStrings(VYRUnicodeString* descriptions, VYRString* patterns, int room) const;
    void SetActiveFilterIndex(int index);
    int GetActiveFilterIndex() const { return activeFilter; }
    void SetReadOnlyState(int state) { chosen.readOnly = state; }
    int GetReadOnlyState() const { return chosen.readOnly; }

    int DisplayBlocked();

    // ---- Capture and replay

    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    /// Answers VYRRecordResult::Replayed, not Done.
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // The layouts, for other file dialogs too: those pass `standard`, and always record a list of files.

    /// An OK outside the capture roots ends the process.
    static int StaticSaveState(VYRNotification* notification, VYRMarshal& stream, std::uint32_t style, bool standard,
                               const Answer& answer);
    /// `toSend` is null, and `answer` unusable, when the record cannot be read or mapped; the replay has then failed.
    static int StaticRestoreState(VYRNotification* notification, VYRMarshal& stream, std::uint32_t style, bool standard,
                                  const VYRString& name, unsigned long& recordedStyle, VYRNotification*& toSend,
                                  Answer& answer);

    // ---- Paths. The variables and capture.env are read once in a process.

    /// The codes with which a capture or a replay fails.
    enum RecordError { NoAuthorizedRoot = 6, NoCaptureEnvironment = 7, UnreadableRecord = 8 };
    /// What UpdateReplayPath answers.
    enum Mapping { Mapped, NoMarker, NoNumber, UnreadableNumber, NoReplayRoot };

    /// 1 when the path begins with capture root N: `marked` is then "$CAP_PATHN/rest". Otherwise it is left alone. A
    /// rest with a ".." in it does not lie under the root.
    static int UpdateCapturePath(const VYRUnicodeString& path, VYRUnicodeString& marked);
    /// Ends the process when the directory begins with no capture root.
    static void CheckRecordPath(const VYRUnicodeString& directory);
    /// Puts the replay root in place of the marker. The two names are for the trace.
    static int UpdateReplayPath(VYRUnicodeString& path, const VYRUnicodeString& className, const VYRUnicodeString& name,
                                bool trace);
    /// `mapped` is the path itself unless the answer is Mapped. A marker followed by a ".." has no replay root.
    static int UpdateReplayPath1(const VYRUnicodeString& path, VYRUnicodeString& mapped);
    /// Moves a recorded directory, and a file in it, under the replay root. When no root of capture.env occurs in the
    /// directory, or what follows the root holds a "..", or the file is no plain name, it fails the replay, leaves the
    /// outputs alone and answers false.
    static bool ChangeReplayPath(const VYRUnicodeString& inDirectory, const VYRUnicodeString& inFile,
                                 VYRUnicodeString& outDirectory, VYRUnicodeString& outFile, bool standard,
                                 const VYRString& name);
    /// Fails the replay, or with `stop` ends the process with that status. `catalog` adds advice for developers.
    static void SortieFile(const char* first, const char* second, int status, bool catalog, bool stop);

    static int InitCapturePathList();
    static int InitReplayPathList();
    /// Appends the values of PREFIX1, PREFIX2 and so on, up to the first that is empty.
    static void GetEnvArray(const VYRUnicodeString& prefix, VYRListValVYRUnicodeString& list, bool, const char* label);
    static void ReadCapturePath(bool standard);

    /// The lines of capture.env.
    static VYRListValVYRUnicodeString sCaptureVarList, sCapturePathList;
    /// The capture roots and the replay roots of this process.
    static VYRListValVYRUnicodeString sCapturePathList2, sReplayPathList;
    static const char *const CAP_PATH, *const REP_PATH;
    /// For programs; the toolkit does not use it.
    static unsigned char sAFolderChooserIsDisplayed;

private:
    static constexpr Dirty::Bits SensitivitiesDirty = 0x2000000;
    static constexpr Dirty::Bits DirectoryDirty = 0x4000000;
    static constexpr Dirty::Bits PatternDirty = 0x8000000;

    struct ItemState {
        VYRUnicodeString text;
        bool sensitive = true;
        x11::WidgetRef widget;
    };
    struct Filter {
        VYRUnicodeString description;
        VYRString pattern;
    };

    bool isMultiple() const { return hasStyle(VYRDlgFileMultipleSelection); }
    /// Whether the widgets, rather than a record, hold the user's choice.
    bool followsWidgets() const { return built && !isReplaying(); }

    void buildDialog(Widget parent) override;
    Widget part(const char* partName) const;
    void buildApplyButton();
    void applyLook();
    void bindCallbacks();
    void applyPattern();

    void okSelected(XmFileSelectionBoxCallbackStruct* call);
    void helpSelected();
    void singleSelected();
    void respond(Item button, Response response, VYRNotification* notification);
    std::vector<VYRUnicodeString> highlightedFiles() const;
    void selectFilter(const VYRString& pattern);

    Answer chosen;
    VYRUnicodeString fileName;
    std::array<ItemState, ItemCount> items;
    std::vector<Filter> filters;
    int activeFilter = 0;
};
