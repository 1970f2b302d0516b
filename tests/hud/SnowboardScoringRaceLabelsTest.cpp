/*
 * Runs the scoring display once for each combination of mode, connection and multiplayer flag, and
 * compares the labels it shows with a short pattern of plus and minus signs. The game and the
 * network interface go into the shared world info before the HUD is created, since the labels are
 * chosen from them as the display comes up. Each case clears the network interface again at its
 * end.
 */
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqMultiplayerInterface.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "rules/SnowboardGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// The race labels of the scoring display on the shipped HUD layout: which ones a run
// shows by mode, by a network connection and by a multiplayer game.
namespace
{

using Label = SnowboardScoringHUD::eRaceLabel;

// Stands in for a live connection: it reports a network agent and two users, and the calls that
// would send something do nothing.
class Connected : public Tq_GameplayFramework::TqMultiplayerInterface
{
public:
    void DispatchHash(std::shared_ptr<Tq_GameplayFramework::TqNetworkHash>, bool) override {}
    void MatchmakeJoinGame(const std::string&, std::int32_t, bool, const std::string&) override {}
    void Connect() override {}
    void Disconnect() override {}
    void ShutDown() override {}
    std::int32_t UserCount() override { return 2; }
    std::int32_t GetMasterServerPing() override { return 80; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    bool HasNetworkAgent() override { return true; }
};

// One run and the labels expected for it. The connection and the multiplayer flag are separate
// because a multiplayer game can also run offline, and the opponent's score label depends on which
// it is.
struct Case
{
    eSnowboardGameMode mode;
    bool network;
    bool multiplayer;
    // Shown or not: opponent score and name, racer one and two, first and second place.
    const char* shown;
};

class RaceLabels : public ::testing::TestWithParam<Case>
{
protected:
    // Order matters here: mode, multiplayer flag and connection first, then the HUD with its
    // display and message manager wired together, and only then the two frames in which they
    // start.
    SnowboardScoringHUD* Make(const Case& aCase)
    {
        engine::SceneObject* rules = engine::SceneObject::Create("Rules");
        rules->SetActive(false);
        auto* game = rules->AddComponent<SnowboardGame>();
        game->gameMode = aCase.mode;
        game->SetIsMultiplayerGame(aCase.multiplayer);
        auto* info = Tq_GameplayFramework::TqWorldInfo::Instance();
        info->setActiveGame(game);
        if (aCase.network)
        {
            info->SetNetworkInterface(std::make_shared<Connected>());
        }
        engine::SceneObject* object = engine::SceneObject::Create("HUD");
        auto* hud = object->AddComponent<SnowboardHUD>();
        auto* display = object->AddComponent<SnowboardScoringHUD>();
        display->m_messageManager = object->AddComponent<SnowboardScoringMessageManager>();
        hud->m_scoringHUD = display;
        world.Step(2);
        return display;
    }

    // Gives one sign per label in the order listed in Case. An offline multiplayer boardercross
    // reads "+-++++": the opponent's score, both racers and both places show, but not the
    // opponent's name. The same race over a network reads "--++++".
    static std::string Shown(const SnowboardScoringHUD& aDisplay)
    {
        std::string shown;
        for (Label label : {Label::OpponentScore, Label::OpponentName, Label::PlayerOne, Label::PlayerTwo,
                            Label::FirstPlace, Label::SecondPlace})
        {
            shown += aDisplay.RaceLabel(label) ? "+" : "-";
        }
        return shown;
    }

    test::TestWorld world;
};

TEST_P(RaceLabels, ShowOnlyWhatTheRunHas)
{
    const Case& race = GetParam();
    const SnowboardScoringHUD* display = Make(race);
    EXPECT_EQ(Shown(*display), race.shown);
    // Among the cases, only the connected boardercross gets here. The pattern says just that a
    // place label shows; this checks its text, through the localization so that it holds in any
    // language.
    if (race.network && race.mode == eSnowboardGameMode::Boardercross)
    {
        EXPECT_EQ(display->RaceLabel(Label::FirstPlace),
                  engine::Localization::Instance().Get("ingame_multiplayer_FirstPlace"));
        EXPECT_EQ(display->RaceLabel(Label::SecondPlace),
                  engine::Localization::Instance().Get("ingame_multiplayer_SecondPlace"));
    }
    // The world info is shared, so a connection left in it would reach the next case. The checks
    // above are non-fatal, so a failed one still gets to this call.
    Tq_GameplayFramework::TqWorldInfo::Instance()->ClearNetworkInterface();
}

// Offline, the opponent's name label is kept (hidden) for the tutorial's task progress.
INSTANTIATE_TEST_SUITE_P(ByModeAndConnection, RaceLabels,
                         ::testing::Values(Case{eSnowboardGameMode::Freestyle, false, false, "------"},
                                           Case{eSnowboardGameMode::Boardercross, false, false, "------"},
                                           Case{eSnowboardGameMode::Boardercross, false, true, "+-++++"},
                                           Case{eSnowboardGameMode::Boardercross, true, true, "--++++"},
                                           Case{eSnowboardGameMode::Freestyle, true, true, "++----"}));

} // namespace
