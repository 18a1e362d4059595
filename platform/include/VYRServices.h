#pragma once

#include "VYRUnicodeString.h"

// Everything here works during static initialisation and at unload.

/// Null when the variable is unset.
const char* VYRGetEnv(const char* name);
/// Sets a variable from a copy of "NAME=value". Answers 0 for success.
int VYRPutEnv(const char* assignment);
/// Joins with exactly one "/". An empty directory gives the file name alone.
VYRString VYRMakePath(const char* directory, const char* fileName);
/// The folder of the library's own catalogs, icons and X resources: the installed one, else that of the sources.
const char* VYRDataDirectory();

/// Non-zero when VYR_DEVELOPMENT_STAGE is set.
int VYRDevelopmentStage(const char* = nullptr);
/// The value of VYR_BATCH_MODE, 0 by default.
int VYRSysGetBatchMode();
/// The batch mode in which a program has no display.
constexpr int VYRBatchWithoutDisplay = 2;

/// The user's language as an English word ("English", "French", "Japanese", "Simplified_Chinese", ...), from
/// LC_ALL, LC_MESSAGES or LANG.
const char* ComputeLang();
void GetThreadLocaleLanguageName(VYRString& name);

void VYRSleep(unsigned int milliseconds);

/// Reports a failed internal check on standard error, and returns. The details may be null.
void VYRSysCheckFailure(const char* message, const char* detail1, const char* detail2, const char* detail3,
                        const char* sourcePath, int line);
/// Reports likewise, adds the crash-report sections (VYRAbendInfo) and ends the process with status 1.
[[noreturn]] void VYRFatalError(const char* message, const char* detail1, const char* detail2, const char* detail3,
                                const char* sourcePath, int line);
/// Ends the process as `exit` does.
[[noreturn]] void VYRErrorNormalEnd(int status);

enum VYRSysErrLogPopUpKind : int {
    VYRSysErrLogError,
    VYRSysErrLogWarning,
    VYRSysErrLogQuestion,
    VYRSysErrLogInformation
};
/// Appends the text of a message shown to the user to the file that VYR_ERROR_LOG names. It opens no window.
void VYRSysErrLogExPopUpWarning(const VYRUnicodeString* text, VYRSysErrLogPopUpKind kind);
