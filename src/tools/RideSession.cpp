#include "tools/RideSession.h"

#include "engine/scene/MethodCall.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/GameParam.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqHUD.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"

#include <algorithm>
#include <vector>

using namespace Tq_GameplayFramework;

namespace
{
// Matches no level override, so the ride keeps its own time limit.
constexpr const char* RIDE_MODE_NAME = "Ride";
constexpr double DEFAULT_RUN_MINUTES = 1.0;
// The HUD's callback for the end of its hand-over fade.
constexpr const char* FADE_DONE = "OnFadInDone";

// The ride's player joins the world; then the game's start-up runs as the intro scene runs
// it (it adds no player of its own), and the touch kit takes every finger again, as the
// intermediate scene leaves it, which a ride does not pass through.
void JoinAndStartUp(TqWorldInfo& aWorld, std::unique_ptr<SnowboardPlayerProfile> aProfile)
{
    aWorld.AddPlayer(std::make_shared<SnowboardPlayerInfo>("Rider", false, false, false, std::move(aProfile)));
    SnowboardGlobalInit::InitGlobal();
    engine::KitManager::SetMultiTouchEnabled(true);
}
} // namespace

bool RideSession::Start(const std::string& aScene, double aMinutes, std::unique_ptr<SnowboardPlayerProfile> aProfile)
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    JoinAndStartUp(*world, std::move(aProfile));
    const std::vector<GameParam> overrides{GameParam("timeLimit", aMinutes),
                                           GameParam("gameModeName", std::string(RIDE_MODE_NAME))};
    world->SetPendingGame(TqGameStartInfo(RULES, EXIT_SCENE, EXIT_SCENE, overrides));
    if (!engine::SceneManager::LoadSceneNow(aScene))
    {
        return false;
    }
    // The rules object is one template for every track; the track's mode is its own.
    if (auto* game = dynamic_cast<SnowboardGame*>(world->ActiveGame()))
    {
        game->gameMode = ModeOf(aScene);
    }
    return true;
}

bool RideSession::StartRun(const std::string& aScene, std::optional<double> aMinutes,
                           std::unique_ptr<SnowboardPlayerProfile> aProfile)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* level = database ? database->GetLevelDefinationBySceneName(aScene) : nullptr;
    if (!level)
    {
        return Start(aScene, aMinutes.value_or(DEFAULT_RUN_MINUTES), std::move(aProfile));
    }
    TqWorldInfo* world = TqWorldInfo::Instance();
    // The run is this track of its mode, as the track selection leaves it.
    SnowboardConst::GAME_MODE = level->Type();
    // The tutorial is no track of a mode: the profile keeps a current track only for the four.
    if (aProfile && level->Type() != eSnowboardGameMode::Tutorial)
    {
        aProfile->SetCurrentTrack(level->ID());
    }
    JoinAndStartUp(*world, std::move(aProfile));
    std::vector<GameParam> overrides;
    if (aMinutes)
    {
        overrides = {GameParam("timeLimit", *aMinutes), GameParam("gameModeName", std::string(RIDE_MODE_NAME))};
    }
    world->SetPendingGame(TqGameStartInfo(level->GameModeTemplate(), EXIT_SCENE, EXIT_SCENE, overrides));
    return engine::SceneManager::LoadSceneNow(aScene);
}

double RideSession::RunMinutes(std::optional<double> aMinutes)
{
    if (aMinutes)
    {
        return *aMinutes;
    }
    double minutes = 0.0;
    if (const TqLevelInfo* level = TqLevelInfo::Instance())
    {
        for (const TqLevelOverrides& entry : level->LevelOverrides())
        {
            minutes = std::max(minutes, static_cast<double>(entry.TimeLimit()));
        }
    }
    const TqGame* game = TqWorldInfo::Instance()->ActiveGame();
    return minutes > 0.0 ? minutes : (game ? game->TimeLimit() : DEFAULT_RUN_MINUTES);
}

eSnowboardGameMode RideSession::ModeOf(const std::string& aScene)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* level = database ? database->GetLevelDefinationBySceneName(aScene) : nullptr;
    return level ? level->Type() : eSnowboardGameMode::Freestyle;
}

void RideSession::SkipIntro()
{
    if (TqGame* game = TqWorldInfo::Instance()->ActiveGame())
    {
        for (TqController* controller : game->Controllers())
        {
            if (TqHUD* hud = controller->HUD())
            {
                hud->SkipCinematic();
                // Covered at once, as the fade's end would call it: the countdown follows now.
                engine::CallMethod(*hud, FADE_DONE, nullptr);
            }
        }
    }
}

SnowboardPawn* RideSession::FindRider()
{
    TqGame* game = TqWorldInfo::Instance()->ActiveGame();
    if (!game)
    {
        return nullptr;
    }
    for (TqController* controller : game->Controllers())
    {
        if (auto* rider = dynamic_cast<SnowboardPawn*>(controller->Pawn()))
        {
            return rider;
        }
    }
    return nullptr;
}
