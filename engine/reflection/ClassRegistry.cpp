#include "engine/reflection/ClassRegistry.h"

#include "engine/reflection/ClassInfo.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine
{
namespace
{

// A function-local list, so registrars in any translation unit find it constructed.
std::vector<ClassRegistry::StaticClassFunction>& Registered()
{
    static std::vector<ClassRegistry::StaticClassFunction> functions;
    return functions;
}

// The first registered class of a full name, else of a short name (classes registered
// as found only by their full name are passed over for it): a walk over the
// classes in registration order that stops at the first full-name match, so only the
// classes before it are built.
const ClassInfo* Search(std::string_view aName)
{
    const ClassInfo* byShortName = nullptr;
    for (ClassRegistry::StaticClassFunction staticClass : Registered())
    {
        const ClassInfo& info = staticClass();
        if (info.FullName() == aName)
        {
            return &info;
        }
        if (!byShortName && info.FoundByShortName() && info.Name() == aName)
        {
            byShortName = &info;
        }
    }
    return byShortName;
}

struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view aName) const { return std::hash<std::string_view>()(aName); }
};

// Each name's answer, kept until another class registers (a program's registrars may run
// after a static initialiser's first lookup). Loading a scene asks for the same few
// component classes many times.
struct Answers
{
    std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>> byName;
    std::size_t registered = 0;
};

} // namespace

void ClassRegistry::Register(StaticClassFunction aStaticClass)
{
    Registered().push_back(aStaticClass);
}

const ClassInfo* ClassRegistry::Find(std::string_view aName)
{
    static Answers answers;
    if (answers.registered != Registered().size())
    {
        answers.byName.clear();
        answers.registered = Registered().size();
    }
    if (const auto known = answers.byName.find(aName); known != answers.byName.end())
    {
        return known->second;
    }
    const ClassInfo* found = Search(aName);
    answers.byName.emplace(std::string(aName), found);
    return found;
}

std::vector<const ClassInfo*> ClassRegistry::All()
{
    std::vector<const ClassInfo*> classes;
    for (StaticClassFunction staticClass : Registered())
    {
        classes.push_back(&staticClass());
    }
    return classes;
}

} // namespace engine
