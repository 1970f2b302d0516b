/*
 * Checks enum descriptions made with ENGINE_ENUM and the codec that stores values into enum
 * fields. One enum is unscoped, the other is scoped, nested in a class and has a negative member.
 * Together they cover naming, sorting, lookup in both directions and conversion from numbers or
 * text.
 */
#include "engine/reflection/EnumInfo.h"

#include "engine/reflection/FieldCodec.h"

#include <gtest/gtest.h>

namespace quality
{

enum eQualityLevel
{
    Min = 0,
    Low = 1,
    Med = 2,
    High = 3,
    Ultra = 4,
};
// Ultra is listed first although it has the highest value, so a description that kept the order
// written here would fail the sorting test.
ENGINE_ENUM(eQualityLevel, "Tq_GameplayFramework.eQualityLevel", Ultra, Min, Low, Med, High)

class Network
{
public:
    enum class eAuthority : int
    {
        Owner = 0,
        SimulatedProxy = 1,
        AutonomousProxy = 2,
        None = -1,
    };
};
ENGINE_ENUM(Network::eAuthority, "Tq_GameplayFramework.Network+eAuthority", Owner, SimulatedProxy, AutonomousProxy,
            None)

} // namespace quality

namespace
{

using quality::eQualityLevel;
using Authority = quality::Network::eAuthority;

TEST(EnumInfo, KeepsFullAndShortNames)
{
    EXPECT_EQ(engine::EnumOf<eQualityLevel>().FullName(), "Tq_GameplayFramework.eQualityLevel");
    EXPECT_EQ(engine::EnumOf<eQualityLevel>().Name(), "eQualityLevel");
    // The short name starts after the last separator, which is a plus sign for the nested enum and
    // a dot for the other.
    EXPECT_EQ(engine::EnumOf<Authority>().Name(), "eAuthority");
}

TEST(EnumInfo, ListsMembersInAscendingValueOrder)
{
    const auto& members = engine::EnumOf<Authority>().Members();
    ASSERT_EQ(members.size(), 4u);
    const char* NAMES[] = {"None", "Owner", "SimulatedProxy", "AutonomousProxy"};
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        EXPECT_EQ(members[i].name, NAMES[i]);
        // Values run from -1 to 2, one below the index: None at index 0 has -1, and
        // AutonomousProxy at index 3 has 2.
        EXPECT_EQ(members[i].value, static_cast<std::int64_t>(i) - 1);
    }
    EXPECT_EQ(engine::EnumOf<eQualityLevel>().Members().front().name, "Min");
}

TEST(EnumInfo, MapsNamesAndValuesBothWays)
{
    const engine::EnumInfo& info = engine::EnumOf<eQualityLevel>();
    EXPECT_EQ(info.NameOf(quality::High), "High");
    EXPECT_EQ(info.NameOf(9), "");
    EXPECT_EQ(info.ValueOf("Ultra"), 4);
    // Names are matched with case, and an unknown one gives no value, which cannot be mistaken for
    // a member whose value is 0.
    EXPECT_EQ(info.ValueOf("ultra"), std::nullopt);
}

TEST(EnumInfo, CodecTakesNumbersInRangeAndMemberNames)
{
    using Codec = engine::FieldCodec<Authority>;
    EXPECT_EQ(Codec::Type().kind, engine::TypeKind::Enum);
    EXPECT_EQ(Codec::Type().name, "eAuthority");
    EXPECT_EQ(Codec::Get(Authority::None), engine::Value(-1));

    Authority authority = Authority::Owner;
    EXPECT_TRUE(Codec::Set(authority, engine::Value("AutonomousProxy")));
    EXPECT_EQ(authority, Authority::AutonomousProxy);
    // A floating-point number is accepted too: 1.0 becomes 1, which is SimulatedProxy.
    EXPECT_TRUE(Codec::Set(authority, engine::Value(1.0)));
    EXPECT_EQ(authority, Authority::SimulatedProxy);
    EXPECT_FALSE(Codec::Set(authority, engine::Value("Nobody")));
    // Too large for the enum's int. Like the unknown name above, it is refused and the earlier
    // value stays.
    EXPECT_FALSE(Codec::Set(authority, engine::Value(std::int64_t{1} << 40)));
    EXPECT_EQ(authority, Authority::SimulatedProxy);
}

} // namespace
