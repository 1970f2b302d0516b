/*
 * Exercises class descriptions built by hand with ClassBuilder: which fields each listing picks,
 * how values are read and written, and how methods, creation and casts behave along an inheritance
 * chain. Each test class defines a StaticClass that builds its description once, and the tests
 * query that description and apply it to real objects. The chain classes cover the visibility
 * rules, a shadowing class covers repeated names, and a pair of plain records covers pointer
 * adjustment. Listings are compared as ordered names, so the order of builder calls is part of
 * what is tested.
 */
#include "engine/reflection/ClassInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/Reflected.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace
{

using engine::Visibility;

// A three-level chain with a field of every visibility on each level; every field but
// leafUnmarked carries the replication marker.
class ChainBase : public engine::Object
{
    ENGINE_ROOT_CLASS(ChainBase)
public:
    // Adds 1 where the leaf's method of the same name adds 10, so the total tells which of them
    // ran.
    void Ping() { ++pings; }
    void AddPoints(int aPoints) { points += aPoints; }

    int basePublic = 0;
    int pings = 0;
    int points = 0;

protected:
    int baseProtected = 0;
    // C++ has no internal access, so this member is protected here and becomes Internal only
    // through the visibility given to the builder. The same holds for the internal fields of the
    // classes below.
    int baseInternal = 0;

private:
    int basePrivate = 0;
};

class ChainMiddle : public ChainBase
{
    ENGINE_CLASS(ChainMiddle)
public:
    int middlePublic = 0;

protected:
    int middleProtected = 0;
    int middleInternal = 0;

private:
    int middlePrivate = 0;
};

class ChainLeaf : public ChainMiddle
{
    ENGINE_CLASS(ChainLeaf)
public:
    // Hides the base method rather than overriding it, as neither is virtual. Both stay callable
    // through their own method descriptions.
    void Ping() { pings += 10; }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string aTitle)
    {
        // Upper-casing leaves a visible trace: a value that arrives in capitals came through this
        // setter and was not written straight to the member. The lambda takes unsigned char
        // because toupper is undefined for negative values.
        std::transform(aTitle.begin(), aTitle.end(), aTitle.begin(), [](unsigned char c) { return std::toupper(c); });
        m_title = aTitle;
    }
    int GetTitleLength() const { return static_cast<int>(m_title.size()); }

    int leafPublic = 0;
    int leafCache = 0;

protected:
    int leafProtected = 0;
    int leafInternal = 0;
    int leafUnmarked = 0;

private:
    int leafPrivate = 0;
    std::string m_title;
};

// The description is a local static, built on the first call and the same object from then on. The
// tests rely on this when they compare classes by address.
const engine::ClassInfo& ChainBase::StaticClass()
{
    // The flag after the visibility marks reliable replication, and the number after it is the
    // multiplier. Only baseProtected sets both, to true and 2.0, so a test can tell that they
    // survive. Abstract makes Create return null for this class.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ChainBase>("Tests.ChainBase")
            .Replicated("basePublic", &ChainBase::basePublic, Visibility::Public, false)
            .Replicated("baseProtected", &ChainBase::baseProtected, Visibility::Protected, true, 2.0f)
            .Replicated("baseInternal", &ChainBase::baseInternal, Visibility::Internal, false)
            .Replicated("basePrivate", &ChainBase::basePrivate, Visibility::Private, false)
            .Method("Ping", &ChainBase::Ping)
            .Method("AddPoints", &ChainBase::AddPoints)
            .Abstract()
            .Build();
    return info;
}

const engine::ClassInfo& ChainMiddle::StaticClass()
{
    // Naming ChainBase as the second template argument links the two descriptions, and inherited
    // fields and methods are found through that link.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ChainMiddle, ChainBase>("Tests.ChainMiddle")
            .Replicated("middlePublic", &ChainMiddle::middlePublic, Visibility::Public, false)
            .Replicated("middleProtected", &ChainMiddle::middleProtected, Visibility::Protected, false)
            .Replicated("middleInternal", &ChainMiddle::middleInternal, Visibility::Internal, false)
            .Replicated("middlePrivate", &ChainMiddle::middlePrivate, Visibility::Private, false)
            .Build();
    return info;
}

const engine::ClassInfo& ChainLeaf::StaticClass()
{
    // Holds the special cases: leafCache is kept out of serialisation, leafUnmarked has no
    // replication marker, and TitleLength has a getter but no setter, which makes it read-only.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ChainLeaf, ChainMiddle>("Tests.ChainLeaf")
            .Replicated("leafPublic", &ChainLeaf::leafPublic, Visibility::Public, false)
            .NonSerialized("leafCache", &ChainLeaf::leafCache)
            .Replicated("leafProtected", &ChainLeaf::leafProtected, Visibility::Protected, false)
            .Replicated("leafInternal", &ChainLeaf::leafInternal, Visibility::Internal, false)
            .Field("leafUnmarked", &ChainLeaf::leafUnmarked, Visibility::Protected)
            .Replicated("leafPrivate", &ChainLeaf::leafPrivate, Visibility::Private, false)
            .Property("Title", &ChainLeaf::GetTitle, &ChainLeaf::SetTitle)
            .Property("TitleLength", &ChainLeaf::GetTitleLength)
            .Method("Ping", &ChainLeaf::Ping)
            .Build();
    return info;
}

// Turns a listing into plain names, keeping order and repeats, so that a failed comparison prints
// something readable.
std::vector<std::string> Names(const std::vector<const engine::FieldInfo*>& aFields)
{
    std::vector<std::string> names;
    for (const engine::FieldInfo* field : aFields)
    {
        names.push_back(field->name);
    }
    return names;
}

using Names_t = std::vector<std::string>;

TEST(ClassInfo, ListsBaseFieldsFirstInDeclarationOrder)
{
    // Four names from each of the two base classes and eight from the leaf. The leaf's eight are
    // six fields and two properties, and the properties count as fields in the listing.
    const Names_t EXPECTED = {"basePublic",   "baseProtected",   "baseInternal",   "basePrivate",
                              "middlePublic", "middleProtected", "middleInternal", "middlePrivate",
                              "leafPublic",   "leafCache",       "leafProtected",  "leafInternal",
                              "leafUnmarked", "leafPrivate",     "Title",          "TitleLength"};
    EXPECT_EQ(Names(ChainLeaf::StaticClass().AllFields()), EXPECTED);
    EXPECT_EQ(ChainLeaf::StaticClass().OwnFields().size(), 8u);
    // A field found through the leaf still points to the class that declared it.
    EXPECT_EQ(ChainLeaf::StaticClass().FindField("middleInternal")->declaringClass, &ChainMiddle::StaticClass());
}

TEST(ClassInfo, OverridableFieldsAreOwnNonPublicAndBaseProtectedOrInternal)
{
    // The leaf's own private field is listed, but basePrivate and middlePrivate are not. Public
    // entries are left out at every level, the two properties among them.
    EXPECT_EQ(Names(ChainLeaf::StaticClass().OverridableFields()),
              (Names_t{"baseProtected", "baseInternal", "middleProtected", "middleInternal", "leafProtected",
                       "leafInternal", "leafUnmarked", "leafPrivate"}));
    // Here middlePrivate does appear, since it is now the class's own field; whether a private
    // field is listed depends on which class is asked.
    EXPECT_EQ(Names(ChainMiddle::StaticClass().OverridableFields()),
              (Names_t{"baseProtected", "baseInternal", "middleProtected", "middleInternal", "middlePrivate"}));
}

TEST(ClassInfo, ReplicatedFieldsAreMarkedOwnFieldsAndBasePublicOrProtected)
{
    // Two filters apply. The marker removes leafCache and leafUnmarked, and visibility removes the
    // internal and private fields of the bases, though these carry the marker. The leaf's own
    // internal and private fields stay.
    EXPECT_EQ(Names(ChainLeaf::StaticClass().ReplicatedFields()),
              (Names_t{"basePublic", "baseProtected", "middlePublic", "middleProtected", "leafPublic", "leafProtected",
                       "leafInternal", "leafPrivate"}));
    const engine::FieldInfo* reliable = ChainLeaf::StaticClass().FindField("baseProtected");
    // Asserted rather than expected, because the next lines dereference the optional.
    ASSERT_TRUE(reliable->replicated.has_value());
    EXPECT_TRUE(reliable->replicated->isReliable);
    EXPECT_EQ(reliable->replicated->multiplier, 2.0f);
}

TEST(ClassInfo, HashFieldsFollowTheReplicationVisibilityWithoutTheMarker)
{
    // The replicated list plus leafCache and leafUnmarked, each in its declared place. Properties
    // are absent, and so are the bases' internal and private fields.
    EXPECT_EQ(Names(ChainLeaf::StaticClass().HashFields()),
              (Names_t{"basePublic", "baseProtected", "middlePublic", "middleProtected", "leafPublic", "leafCache",
                       "leafProtected", "leafInternal", "leafUnmarked", "leafPrivate"}));
}

// Declares a second leafPublic, so one object holds two fields of that name, one public in the
// base and one private here.
class Shadowing : public ChainLeaf
{
    ENGINE_CLASS(Shadowing)
private:
    int leafPublic = 0;
};

const engine::ClassInfo& Shadowing::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Shadowing, ChainLeaf>("Tests.Shadowing")
                                              .Field("leafPublic", &Shadowing::leafPublic, Visibility::Private)
                                              .Build();
    return info;
}

TEST(ClassInfo, RepeatedHashFieldNameIsLoggedAndTheFirstKept)
{
    // The capture must start before the first use of the Shadowing description, so that the error
    // is caught whenever it is logged.
    test::LogCapture log;
    const Names_t names = Names(Shadowing::StaticClass().HashFields());
    EXPECT_EQ(std::count(names.begin(), names.end(), "leafPublic"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Tests.Shadowing has more than one field named leafPublic"), 1);
    // A lookup by name prefers the most derived class, although listings put base fields first.
    EXPECT_EQ(Shadowing::StaticClass().FindField("leafPublic")->declaringClass, &Shadowing::StaticClass());
}

TEST(ClassInfo, ReadsAndWritesBaseFieldsOfADerivedObject)
{
    ChainLeaf leaf;
    const engine::ClassInfo& info = ChainLeaf::StaticClass();
    // The text is converted to the field's type, so "12" is stored as the number 12.
    EXPECT_TRUE(info.SetValue(&leaf, *info.FindField("basePublic"), engine::Value("12")));
    EXPECT_EQ(leaf.basePublic, 12);
    // 2 to the power of 40 does not fit an int. The write reports failure and leaves the 12 in
    // place instead of storing a truncated number.
    EXPECT_FALSE(info.SetValue(&leaf, *info.FindField("basePublic"), engine::Value(std::int64_t{1} << 40)));
    EXPECT_EQ(leaf.basePublic, 12);
    EXPECT_EQ(info.GetValue(&leaf, *info.FindField("basePublic")), engine::Value(12));
}

TEST(ClassInfo, PropertiesGoThroughTheirAccessors)
{
    ChainLeaf leaf;
    const engine::ClassInfo& info = ChainLeaf::StaticClass();
    const engine::FieldInfo& title = *info.FindField("Title");
    EXPECT_TRUE(title.isProperty);
    EXPECT_TRUE(title.isSerialized);
    // Writing "ace" and reading "ACE" shows that the value passed through SetTitle.
    EXPECT_TRUE(info.SetValue(&leaf, title, engine::Value("ace")));
    EXPECT_EQ(leaf.GetTitle(), "ACE");
    const engine::FieldInfo& length = *info.FindField("TitleLength");
    EXPECT_FALSE(length.isSerialized);
    // The length is computed by the getter from the three letters just written. With no setter,
    // the write below is refused.
    EXPECT_EQ(info.GetValue(&leaf, length), engine::Value(3));
    EXPECT_FALSE(info.SetValue(&leaf, length, engine::Value(9)));
}

TEST(ClassInfo, SerialisedFlagFollowsVisibilityAndMarkers)
{
    const engine::ClassInfo& info = ChainLeaf::StaticClass();
    // Public fields are serialised unless marked otherwise, as leafCache is. A private field
    // without a marker of its own is not.
    EXPECT_TRUE(info.FindField("leafPublic")->isSerialized);
    EXPECT_FALSE(info.FindField("leafCache")->isSerialized);
    EXPECT_FALSE(info.FindField("leafPrivate")->isSerialized);
}

TEST(ClassInfo, CopySerializedFieldsTakesPropertiesThroughTheirSettersAndLeavesTheRest)
{
    ChainLeaf source;
    source.basePublic = 5;
    source.leafPublic = 6;
    source.leafCache = 7;
    source.SetTitle("x");
    ChainLeaf target;
    // The target comes first, then the source. Inherited fields are copied along with the leaf's
    // own, while leafCache keeps the target's 0 because it is not serialised.
    ChainLeaf::StaticClass().CopySerializedFields(&target, &source);
    EXPECT_EQ(target.basePublic, 5);
    EXPECT_EQ(target.leafPublic, 6);
    EXPECT_EQ(target.leafCache, 0);
    // A copied template keeps its engine settings (a body's mass, a collider's size).
    EXPECT_EQ(target.GetTitle(), "X");
}

TEST(ClassInfo, FindsMethodsMostDerivedFirst)
{
    ChainLeaf leaf;
    const engine::ClassInfo& info = ChainLeaf::StaticClass();
    const engine::MethodInfo* ping = info.FindMethod("Ping");
    ASSERT_NE(ping, nullptr);
    EXPECT_FALSE(ping->takesArgument);
    // Ping takes no argument, so the one passed here is ignored and the call still goes through.
    const std::any ignored = 3;
    info.Invoke(&leaf, *ping, &ignored);
    EXPECT_EQ(leaf.pings, 10);
    // The base's own description of Ping runs the hidden base method on the same leaf, adding 1 to
    // the earlier 10.
    info.Invoke(&leaf, *ChainBase::StaticClass().FindMethod("Ping"), nullptr);
    EXPECT_EQ(leaf.pings, 11);
    EXPECT_EQ(info.FindMethod("Missing"), nullptr);
}

TEST(ClassInfo, DeliversTheArgumentOfABaseMethod)
{
    ChainLeaf leaf;
    const engine::ClassInfo& info = ChainLeaf::StaticClass();
    // AddPoints is declared two levels up, yet the leaf's description both finds it and invokes it
    // on a leaf object.
    const engine::MethodInfo* addPoints = info.FindMethod("AddPoints");
    ASSERT_NE(addPoints, nullptr);
    EXPECT_TRUE(addPoints->takesArgument);
    const std::any points = 5;
    info.Invoke(&leaf, *addPoints, &points);
    EXPECT_EQ(leaf.points, 5);
}

TEST(ClassInfo, RefusesAWrongArgumentWithOneWarning)
{
    test::LogCapture log;
    ChainLeaf leaf;
    const engine::ClassInfo& info = ChainLeaf::StaticClass();
    // The argument must hold exactly an int. A float is not converted, unlike field values, which
    // are.
    const std::any wrong = 5.0f;
    info.Invoke(&leaf, *info.FindMethod("AddPoints"), &wrong);
    info.Invoke(&leaf, *info.FindMethod("AddPoints"), nullptr);
    EXPECT_EQ(leaf.points, 0);
    // Each bad call logs one warning and leaves the points alone. Both name the declaring class,
    // ChainBase, and only the null argument adds the second wording.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Method Tests.ChainBase.AddPoints takes an argument"), 2);
    EXPECT_EQ(log.Count("no argument"), 1);
}

TEST(ClassInfo, CreatesConcreteObjectsOnly)
{
    std::unique_ptr<engine::Object> object = ChainLeaf::StaticClass().Create();
    ASSERT_NE(object, nullptr);
    // GetClass gives the object's actual class even when asked through a pointer to the root of
    // the chain.
    EXPECT_EQ(&static_cast<ChainBase*>(object.get())->GetClass(), &ChainLeaf::StaticClass());
    EXPECT_EQ(ChainBase::StaticClass().Create(), nullptr);
    EXPECT_TRUE(ChainBase::StaticClass().IsAbstract());
    // IsA runs from derived to base only, so the reverse question below is false.
    EXPECT_TRUE(ChainLeaf::StaticClass().IsA(ChainBase::StaticClass()));
    EXPECT_FALSE(ChainBase::StaticClass().IsA(ChainLeaf::StaticClass()));
}

TEST(ClassInfo, FindsTheClassPartOfAnObject)
{
    ChainMiddle middle;
    engine::Object* object = &middle;
    EXPECT_EQ(ChainMiddle::StaticClass().FromObject(object), &middle);
    // An object that is not of the asked class gives null, not a wrongly typed pointer.
    EXPECT_EQ(ChainLeaf::StaticClass().FromObject(object), nullptr);
    // Upcast moves only towards base classes, so asking a middle object for its leaf part gives
    // null.
    EXPECT_EQ(ChainMiddle::StaticClass().Upcast(&middle, ChainLeaf::StaticClass()), nullptr);
}

// The base part of a polymorphic record sits after its virtual table pointer, so field
// access through the base needs a real pointer adjustment.
struct PlainBase
{
    ENGINE_RECORD(PlainBase)
    int first = 1;
};

// The virtual destructor brings in the table pointer, which PlainBase lacks. Removing it would let
// both parts share one address, and the test below would no longer prove anything.
struct VirtualDerived : PlainBase
{
    ENGINE_RECORD(VirtualDerived)
    virtual ~VirtualDerived() = default;
    int second = 2;
};

const engine::ClassInfo& PlainBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PlainBase>("Tests.PlainBase").Field("first", &PlainBase::first).Build();
    return info;
}

const engine::ClassInfo& VirtualDerived::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<VirtualDerived, PlainBase>("Tests.VirtualDerived")
                                              .Field("second", &VirtualDerived::second)
                                              .Build();
    return info;
}

TEST(ClassInfo, AdjustsPointersAlongTheBaseChain)
{
    VirtualDerived object;
    const engine::ClassInfo& info = VirtualDerived::StaticClass();
    const void* base = info.Upcast(&object, PlainBase::StaticClass());
    // The compiler's own conversion supplies the expected address.
    EXPECT_EQ(base, static_cast<const PlainBase*>(&object));
    // SetValue receives the derived address but writes a base field, so it must shift the pointer
    // first. Without the shift it would write over the start of the derived object.
    EXPECT_TRUE(info.SetValue(&object, *info.FindField("first"), engine::Value(8)));
    EXPECT_EQ(object.first, 8);
    EXPECT_EQ(info.GetValue(&object, *info.FindField("second")), engine::Value(2));
}

} // namespace
