/*
 * Checks that classes registered at namespace scope can be looked up by short name, by full name
 * and through the complete list. Lookups return the same object as the class's own StaticClass, so
 * results are compared by address. Two classes share the short name Thing to show which of them
 * answers to it.
 */
#include "engine/reflection/ClassRegistry.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/Reflected.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace registry
{

class RegisteredThing : public engine::Object
{
    ENGINE_ROOT_CLASS(RegisteredThing)
};

const engine::ClassInfo& RegisteredThing::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<RegisteredThing>("Tests.Registry.RegisteredThing").Build();
    return info;
}

// Registered first, answering only to its full name: the later class of the same short
// name still owns that name.
class SameNamedThing : public engine::Object
{
    ENGINE_ROOT_CLASS(SameNamedThing)
};

class LaterSameNamedThing : public engine::Object
{
    ENGINE_ROOT_CLASS(LaterSameNamedThing)
};

const engine::ClassInfo& SameNamedThing::StaticClass()
{
    // FullNameOnly gives up the claim to "Thing". The class is then found only as
    // "Tests.Later.Thing".
    static const engine::ClassInfo info =
        engine::ClassBuilder<SameNamedThing>("Tests.Later.Thing").FullNameOnly().Build();
    return info;
}

const engine::ClassInfo& LaterSameNamedThing::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<LaterSameNamedThing>("Tests.Earlier.Thing").Build();
    return info;
}

} // namespace registry

ENGINE_REGISTER_CLASS(registry::RegisteredThing);
// This class is registered ahead of the other Thing on purpose. If the first class registered
// simply took the short name, the lookup of "Thing" would return this one and the test would fail.
ENGINE_REGISTER_CLASS(registry::SameNamedThing);
ENGINE_REGISTER_CLASS(registry::LaterSameNamedThing);

namespace
{

TEST(ClassRegistry, FindsARegisteredClassByShortOrFullName)
{
    const engine::ClassInfo& expected = registry::RegisteredThing::StaticClass();
    EXPECT_EQ(engine::ClassRegistry::Find("RegisteredThing"), &expected);
    EXPECT_EQ(engine::ClassRegistry::Find("Tests.Registry.RegisteredThing"), &expected);
    // A name must match in full or be just the last part; a piece from the middle onwards finds
    // nothing.
    EXPECT_EQ(engine::ClassRegistry::Find("Registry.RegisteredThing"), nullptr);
    EXPECT_EQ(engine::ClassRegistry::Find("Unknown"), nullptr);
}

TEST(ClassRegistry, AFullNameOnlyClassLeavesItsShortNameToTheOther)
{
    EXPECT_EQ(engine::ClassRegistry::Find("Thing"), &registry::LaterSameNamedThing::StaticClass());
    EXPECT_EQ(engine::ClassRegistry::Find("Tests.Later.Thing"), &registry::SameNamedThing::StaticClass());
    EXPECT_EQ(engine::ClassRegistry::Find("Tests.Earlier.Thing"), &registry::LaterSameNamedThing::StaticClass());
}

TEST(ClassRegistry, ListsEveryRegisteredClass)
{
    const auto all = engine::ClassRegistry::All();
    // The list also holds other registered classes, at least the two above, so the test looks for
    // one entry and does not rely on size or position.
    EXPECT_NE(std::find(all.begin(), all.end(), &registry::RegisteredThing::StaticClass()), all.end());
}

} // namespace
