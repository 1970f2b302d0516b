#pragma once

#include <string_view>
#include <vector>

namespace engine
{

class ClassInfo;

// Every class registered with ENGINE_REGISTER_CLASS, found by short or full name (scene
// and template files name component classes). Registration only stores the class's
// StaticClass function, so it is safe in any static-initialisation order; tables are
// built on first lookup.
class ClassRegistry
{
public:
    using StaticClassFunction = const ClassInfo& (*)();

    static void Register(StaticClassFunction aStaticClass);
    // A full name matches exactly; a short name matches the first registered class of
    // that name that did not ask to be found by its full name only. Null when none does.
    static const ClassInfo* Find(std::string_view aName);
    static std::vector<const ClassInfo*> All();
};

} // namespace engine

#define ENGINE_REGISTRY_CONCAT_INNER(A, B) A##B
#define ENGINE_REGISTRY_CONCAT(A, B) ENGINE_REGISTRY_CONCAT_INNER(A, B)

// Put in the class's source file, at namespace scope.
#define ENGINE_REGISTER_CLASS(T)                                                                                       \
    [[maybe_unused]] static const bool ENGINE_REGISTRY_CONCAT(engineClassRegistered, __COUNTER__) =                    \
        (::engine::ClassRegistry::Register(&T::StaticClass), true)
