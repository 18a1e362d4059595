#pragma once

#include "VYRListValVYRUnicodeString.h"

/// The last values of a one-line editor, oldest first, and the one that the user has walked to. Between editors of one
/// name they are kept in the settings or, without those, in memory.
class EditorHistory {
public:
    /// Starts with what is kept under the name. Unless it is `persistent`, it never writes to the settings.
    EditorHistory(const VYRString& editorName, bool persistent);
    EditorHistory(const EditorHistory&) = delete;
    EditorHistory& operator=(const EditorHistory&) = delete;
    ~EditorHistory() { SaveSettings(); }

    /// Walks to the text, which is appended if it is new. An empty text changes nothing.
    void record(const VYRUnicodeString& text);

    // One step of the walk. Beyond either end the answer is empty.
    VYRUnicodeString older();
    VYRUnicodeString newer();

private:
    void LoadSettings();
    void SaveSettings() const;
    VYRUnicodeString current() const;

    const VYRString name;
    const bool persistent;
    VYRListValVYRUnicodeString entries;
    /// Counts from 1; 0 and Size() + 1 lie beyond the ends.
    int cursor = 0;
};
