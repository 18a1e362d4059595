#pragma once

#include "VYRString.h"

/// One section of the report that VYRFatalError writes. Sections appear in the order of their numbers.
class VYRAbendInfo {
public:
    explicit VYRAbendInfo(int number);
    VYRAbendInfo(const VYRAbendInfo&) = delete;
    VYRAbendInfo& operator=(const VYRAbendInfo&) = delete;
    virtual ~VYRAbendInfo();

    /// Gives the sections of that number their heading, and the most lines that they may add (0 for no limit).
    static void SetInformationSpecs(int number, const char* title, int maxLines, int = 0);
    /// The section's text, which the section owns; may be null.
    virtual const char* Dump() = 0;

    /// The headings and texts of all living sections.
    static VYRString BuildReport();
};
