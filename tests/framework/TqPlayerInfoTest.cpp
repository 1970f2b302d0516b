/*
 * Constructs players with different AI, remote and replay flags and checks what the constructor
 * derives from them: a temporary id, the kept profile and the player number. The number depends on
 * the players already registered with the world info, so each test first sets up a world of its
 * own.
 */
#include "framework/TqPlayerInfo.h"

#include "engine/math/Guid.h"

#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Tq_GameplayFramework::TqPlayerInfo;
using Tq_GameplayFramework::TqPlayerProfile;
using Tq_GameplayFramework::TqWorldInfo;

// The usual text form of a GUID: 32 hexadecimal digits and 4 hyphens.
constexpr std::size_t GUID_LENGTH = 36;

TEST(TqPlayerInfo, TemporaryIdIsTheDefaultNameFollowedByAGuid)
{
    test::TestWorld world;
    const TqPlayerInfo player("ignored", false, false, false);

    const std::string& id = player.TempGUID();
    const std::string prefix(TqPlayerInfo::DEFAULT_PLAYERNAME);
    // Asserted rather than expected because the substr calls below cut at the prefix length, and
    // substr throws when its start lies beyond the end of the string.
    ASSERT_EQ(id.size(), prefix.size() + GUID_LENGTH);
    EXPECT_EQ(id.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(engine::Guid::IsValid(id.substr(prefix.size())));
    EXPECT_EQ(player.GetName(), prefix);
    // Same arguments, different id: the GUID part is drawn anew for each player.
    EXPECT_NE(TqPlayerInfo("ignored", false, false, false).TempGUID(), id);
}

TEST(TqPlayerInfo, ProfileIsKeptOnlyForALocalHumanPlayer)
{
    struct Case
    {
        bool isAI;
        bool isRemote;
        bool keepsProfile;
    };
    // The four combinations of the two flags. Only the first, neither AI nor remote, keeps the
    // profile that was passed in.
    constexpr Case CASES[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    test::TestWorld world;
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(testing::Message() << "AI " << c.isAI << " remote " << c.isRemote);
        const TqPlayerInfo player("p", c.isAI, c.isRemote, false, std::make_unique<TqPlayerProfile>());
        EXPECT_EQ(player.SavedProfile() != nullptr, c.keepsProfile);
        EXPECT_EQ(player.IsHuman(), !c.isAI);
        EXPECT_EQ(player.IsLocal(), !c.isRemote);
    }
}

TEST(TqPlayerInfo, NumberCountsTheLocalPlayersAlreadyInTheWorld)
{
    test::TestWorld world;
    TqWorldInfo* worldInfo = TqWorldInfo::Instance();
    ASSERT_NE(worldInfo, nullptr);
    auto first = std::make_shared<TqPlayerInfo>("first", false, false, false);
    worldInfo->AddPlayer(first);
    // The remote player is registered but must not be counted, so the next local player gets
    // number 1 and not 2. The first was built while the world had no players, hence 0.
    worldInfo->AddPlayer(std::make_shared<TqPlayerInfo>("remote", false, true, false));

    const TqPlayerInfo second("second", false, false, false);

    EXPECT_EQ(first->GetPlayerNumber(), 0);
    EXPECT_EQ(second.GetPlayerNumber(), 1);
}

} // namespace
