/*
 * Keeps a process-wide register of report sections by chapter number and joins their dumps into
 * one text. Sections enter on construction and leave on destruction; the register does not own
 * them.
 */
#include "VYRAbendInfo.h"

#include <map>
#include <sstream>
#include <vector>

namespace {

struct Chapter {
    VYRString title;
    int maxLines = 0;
    std::vector<VYRAbendInfo*> sections;
};

std::map<int, Chapter>& chapters()
{
    static auto& byNumber = *new std::map<int, Chapter>;
    return byNumber;
}

} // namespace

VYRAbendInfo::VYRAbendInfo(int number)
{
    chapters()[number].sections.push_back(this);
}

VYRAbendInfo::~VYRAbendInfo()
{
    // The number is not kept in the object, so every chapter is searched.
    for (auto& [number, chapter] : chapters())
        std::erase(chapter.sections, this);
}

void VYRAbendInfo::SetInformationSpecs(int number, const char* title, int maxLines, int)
{
    // Title and limit may be set before or after sections register, since either step creates the
    // chapter.
    chapters()[number].title = title;
    chapters()[number].maxLines = maxLines;
}

VYRString VYRAbendInfo::BuildReport()
{
    VYRString report;
    for (const auto& [number, chapter] : chapters()) {
        for (VYRAbendInfo* section : chapter.sections) {
            report += "--- " + chapter.title + " ---\n";
            std::istringstream text(VYRString(section->Dump()).str());
            std::string line;
            // A limit of 0 or less means the whole dump.
            for (int count = 0; (chapter.maxLines <= 0 || count < chapter.maxLines) && std::getline(text, line);
                 ++count)
                report += line + '\n';
        }
    }
    return report;
}
