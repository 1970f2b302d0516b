// The results screen's apply-and-save for the kill test: starts the game on a data
// folder, puts a finished run stamped RUN_ID in the world (1,000 points on the first
// freestyle track, finished) and opens "session_results", which applies it to the saved
// profile and saves; prints "applied" or "already applied". With --check it prints what
// the saved profile holds and exits. Usage: ResultsApplyLoop DATA_FOLDER RUN_ID [--check]
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPaths.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/SessionResultHandler.h"
#include "rules/SnowboardPlayerResults.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <memory>
#include <string>

using Tq_GameplayFramework::TqGameResults;
using Tq_GameplayFramework::TqWorldInfo;

namespace
{
constexpr std::int64_t RUN_SCORE = 1000;
constexpr int SCREEN_FRAMES = 5;

std::shared_ptr<TqGameResults> FinishedRun(const std::string& aRunId)
{
    auto results = std::make_shared<TqGameResults>();
    auto local = std::make_shared<SnowboardPlayerResults>("Rider", false, RUN_SCORE, 400, 5, 4, true, 1.0f, 6.0f, 2.0f,
                                                          60.0, 0.0, 15.0f, 4.0f, 0.0f, 0, 0, 0, 0);
    local->runId = aRunId;
    results->playerStateList.push_back(local);
    results->isMatchComplete = true;
    results->gameMode = eSnowboardGameMode::Freestyle;
    results->levelName = "Level1";
    results->levelID = "Level1";
    return results;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: ResultsApplyLoop DATA_FOLDER RUN_ID [--check]\n");
        return 2;
    }
    // Logged, not silenced: the kill test reads what start-up says about the saved profile.
    fuzz::UseProjectAssets();
    engine::DataPaths::SetDataFolder(argv[1]);
    const auto engine = fuzz::MakeEngine();
    SnowboardGlobalInit::InitGlobal();
    const Tq_GameplayFramework::TqPlayerInfo* player = TqWorldInfo::Instance()->GetMainPlayer();
    auto* profile = player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    if (profile == nullptr)
    {
        std::fprintf(stderr, "ResultsApplyLoop: no profile after start-up\n");
        return 1;
    }
    if (argc > 3 && std::string(argv[3]) == "--check")
    {
        std::printf("career %lld exp %lld runs %d run %s\n", static_cast<long long>(profile->GetCareerPoints()),
                    static_cast<long long>(profile->profileEXP), profile->CompletedFreestyleSessions(),
                    profile->lastAppliedRun.empty() ? "-" : profile->lastAppliedRun.c_str());
        return 0;
    }
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Freestyle;
    TqWorldInfo::Instance()->SetPreviousGameResults(FinishedRun(argv[2]));
    if (!engine::SceneManager::LoadSceneNow("session_results"))
    {
        std::fprintf(stderr, "ResultsApplyLoop: the results scene does not load\n");
        return 1;
    }
    engine->RunFrames(SCREEN_FRAMES);
    const SessionResultHandler* screen = engine::FindObjectOfType<SessionResultHandler>();
    std::printf("%s\n", screen && screen->AppliedThisVisit() ? "applied" : "already applied");
    return 0;
}
