#include "engine/reflection/ClassRegistry.h"

#include "engine/reflection/ClassInfo.h"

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

} // namespace

void ClassRegistry::Register(StaticClassFunction aStaticClass)
{
    Registered().push_back(aStaticClass);
}

const ClassInfo* ClassRegistry::Find(std::string_view aName)
{
    const ClassInfo* byShortName = nullptr;
    for (StaticClassFunction staticClass : Registered())
    {
        const ClassInfo& info = staticClass();
        if (info.FullName() == aName)
        {
            return &info;
        }
        if (!byShortName && info.Name() == aName)
        {
            byShortName = &info;
        }
    }
    return byShortName;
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
