/*
 * Keeps one meta class for each class name and answers kind-of questions by walking up the
 * parents. The first registration of a name fixes its data; later ones get the same pointer and
 * their other arguments are ignored.
 */
#include "VYRMetaClass.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry {
    struct Entry {
        std::string framework;
        VYRMetaClass meta;
    };
    std::mutex mutex;
    std::map<std::string, Entry> classes;
};

} // namespace

int VYRMetaClass::IsAKindOf(const char* className) const
{
    return className && (std::strcmp(name, className) == 0 || (parent && parent->IsAKindOf(className)));
}

int VYRMetaClass::IsAKindOf(const VYRMetaClass* other) const
{
    return this == other || (parent && parent->IsAKindOf(other));
}

VYRMetaClass* fct_RetrieveMetaObject(const char* className, int, VYRMetaClass* parent, const char*,
                                     const char* framework, long objectSize, const std::type_info* type)
{
    if (!className)
        return nullptr;
    // Never destroyed, so meta classes stay valid even while static objects are torn down.
    static auto& registry = *new Registry;
    const std::lock_guard lock(registry.mutex);
    const auto [position, isNew] = registry.classes.try_emplace(className);
    auto& [name, entry] = *position;
    if (isNew) {
        const long classId = static_cast<long>(registry.classes.size());
        entry.framework = framework ? framework : "";
        // Both texts point into the map's own node, which does not move when other classes are
        // added.
        entry.meta = {classId, name.c_str(), parent, entry.framework.c_str(), objectSize, type};
    }
    return &entry.meta;
}
