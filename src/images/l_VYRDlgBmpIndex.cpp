/*
 * Maps bitmap file names to the folders that hold their plain and small forms, and keeps the
 * pixmaps cached for them. A scan goes through the folders of VYRGraphicPath and then the data
 * directory, and the first folder with a name wins. Lookups share one index, built by the first of
 * them or by InitIconList, which scans anew and carries the cached pixmaps over. FreeIconCache
 * frees the pixmaps and drops the index.
 */
#include "images/DlgFileEntry.h"

#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"

#include <cstring>
#include <dirent.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

using Index = std::map<std::string, DlgFileEntry>;

constexpr std::size_t mostEntries = 65535;
constexpr std::size_t longestFolder = 247;
constexpr int longestName = 250;

std::optional<Index> activeIndex;

class Scan {
public:
    Index compileGraphicPath()
    {
        const char* path = VYRGetEnv("VYRGraphicPath");
        std::istringstream folders(path ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');)
            if (!folder.empty() && folder.size() <= longestFolder)
                scanFolder(folder);
        scanFolder(std::string(VYRDataDirectory()) + "/icons");
        // A plain return would copy the member. Moving it leaves this scan spent, so a new one is
        // made each time.
        return std::move(index);
    }

private:
    void scanFolder(const std::string& folder)
    {
        // Normally this folder fills the small form. When IconSize is "small" its files count as
        // the plain form instead and, being read first, win over those in normal.
        extractdir(folder + "/small", l_VYRInteractiveApplication::IconSize != "small");
        extractdir(folder + "/normal", false);
        extractdir(folder + "/", false);
    }

    void extractdir(const std::string& directory, bool small)
    {
        if (!scanned.insert(directory).second)
            return;
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(directory.c_str()), closedir);
        // A folder that cannot be opened gives a null listing, which ends the loop at once, as a
        // full index does.
        while (const dirent* file = listing && index.size() < mostEntries ? readdir(listing.get()) : nullptr) {
            const std::string name = file->d_name;
            // A file called just .bmp has four characters and is passed over.
            if (name.size() < 5 || !name.ends_with(".bmp"))
                continue;
            DlgFileEntry::Form& form = small ? index[name].small : index[name].plain;
            if (form.directory.empty())
                form.directory = directory;
        }
    }

    Index index;
    std::set<std::string> scanned;
};

void carryCacheOver(DlgFileEntry::Form from, DlgFileEntry::Form& to)
{
    // The scan knows the folder and the old entry knows the pixmaps. Taking the new folder into
    // the copy first keeps both.
    from.directory = to.directory;
    to = from;
}

void freePixmaps(const DlgFileEntry::Form& form)
{
    for (const Pixmap pixmap : form.pixmaps)
        if (pixmap)
            XFreePixmap(form.display, pixmap);
}

} // namespace

void l_VYRDlgBmp::InitIconList()
{
    Index fresh = Scan().compileGraphicPath();
    // An icon whose file has gone may still be on the screen, so its entry stays, without a folder.
    for (const auto& [name, entry] : activeIndex.value_or(Index())) {
        carryCacheOver(entry.plain, fresh[name].plain);
        carryCacheOver(entry.small, fresh[name].small);
    }
    activeIndex = std::move(fresh);
}

void l_VYRDlgBmp::FreeIconCache()
{
    for (const auto& [name, entry] : activeIndex.value_or(Index())) {
        freePixmaps(entry.plain);
        freePixmaps(entry.small);
    }
    // The entries still name the freed pixmaps, so they must go too. The next lookup scans again.
    activeIndex.reset();
}

VYRString l_VYRDlgBmp::AddSuffix(const VYRString& name)
{
    return name.str().ends_with(".bmp") ? name : name + ".bmp";
}

// The pointer leads into the index and lasts until InitIconList or FreeIconCache replaces or drops
// it. Null means that the index has no such name.
DlgFileEntry* l_VYRDlgBmp::GetIconEntry(const VYRString& fileName)
{
    if (!activeIndex)
        InitIconList();
    const auto found = activeIndex->find(fileName.str());
    return found == activeIndex->end() ? nullptr : &found->second;
}

const char* l_VYRDlgBmp::GetDirectory(const VYRString& fileName, int smallForm)
{
    DlgFileEntry* entry = GetIconEntry(fileName);
    return entry && !entry->form(smallForm).directory.empty() ? entry->form(smallForm).directory.c_str() : nullptr;
}

VYRString l_VYRDlgBmp::GetIconCompletePath(const VYRString& name, int smallForm)
{
    const VYRString fileName = AddSuffix(name);
    // The limit applies before the suffix is added: 250 bytes may become 254.
    const char* directory = name.GetLengthInByte() <= longestName ? GetDirectory(fileName, smallForm) : nullptr;
    return directory ? VYRMakePath(directory, fileName) : VYRString();
}

void VYRDlgInitIconList()
{
    l_VYRDlgBmp::InitIconList();
}

// The buffer must hold VYRDlgIconPathSize bytes, terminator included. A path that does not fit and
// an icon that is not found both give an empty string.
void VYRDlgGetIconCompletePath(const char* name, int smallForm, char* path)
{
    if (!path)
        return;
    const VYRString found = l_VYRDlgBmp::GetIconCompletePath(name, smallForm);
    strcpy(path, found.GetLengthInByte() < VYRDlgIconPathSize ? found.CastToCharPtr() : "");
}
