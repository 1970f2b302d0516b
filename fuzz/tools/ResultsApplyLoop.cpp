// The results screen's apply-and-save for the kill test: starts the game on a data
// folder with the platform services on day N of the platform clock (the daily reward's
// calendar; 0 by default), takes the main menu's daily-reward step, puts a finished run
// stamped RUN_ID in the world (1,000 points on the first freestyle track, finished) and
// opens "session_results", which applies it with the day's reward to the saved profile
// and saves; prints "applied" or "already applied". With --check it prints what the saved
// profile holds, the day whose reward it holds and whether the service still offers one.
// Usage: ResultsApplyLoop DATA_FOLDER RUN_ID [--check] [--day N]
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/SessionResultHandler.h"
#include "platform/TqDailyReward.h"
#include "platform/TqPlugins.h"
#include "platform/TqTime.h"
#include "rules/SnowboardPlayerResults.h"
#include "support/FuzzSupport.h"
#include "ui/SnowboardDailyReward.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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

struct Options
{
    bool check = false;
    int day = 0;
};

Options ReadOptions(int argc, char** argv)
{
    Options options;
    for (int index = 3; index < argc; ++index)
    {
        const std::string_view word = argv[index];
        if (word == "--check")
        {
            options.check = true;
        }
        else if (word == "--day" && index + 1 < argc)
        {
            options.day = std::stoi(argv[++index]);
        }
    }
    return options;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: ResultsApplyLoop DATA_FOLDER RUN_ID [--check] [--day N]\n");
        return 2;
    }
    // Logged, not silenced: the kill test reads what start-up says about the saved profile.
    fuzz::UseProjectAssets();
    engine::DataPaths::SetDataFolder(argv[1]);
    const Options options = ReadOptions(argc, argv);
    const auto engine = fuzz::MakeEngine();
    TqPlugin::TqTime::SetDebugTimeDeltaHours(24.0f * static_cast<float>(options.day));
    engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    SnowboardGlobalInit::InitGlobal();
    // The main menu's step: the count starts on the first start, and a reward the profile
    // holds but the service still offers is collected.
    SnowboardDailyReward::TryShowDailyRewardPopup(nullptr, "");
    engine::StoredSettings::Save();
    const Tq_GameplayFramework::TqPlayerInfo* player = TqWorldInfo::Instance()->GetMainPlayer();
    auto* profile = player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    if (profile == nullptr)
    {
        std::fprintf(stderr, "ResultsApplyLoop: no profile after start-up\n");
        return 1;
    }
    if (options.check)
    {
        const std::string credited = SnowboardDailyReward::CreditedDay();
        std::printf("career %lld exp %lld runs %d run %s credited %s due %s\n",
                    static_cast<long long>(profile->GetCareerPoints()), static_cast<long long>(profile->profileEXP),
                    profile->CompletedFreestyleSessions(),
                    profile->lastAppliedRun.empty() ? "-" : profile->lastAppliedRun.c_str(),
                    credited.empty() ? "-" : credited.substr(0, credited.find(' ')).c_str(),
                    TqPlugins::Instance()->DailyReward()->IsRewardAvailable() ? "yes" : "no");
        std::printf("today %s\n", TqPlugin::TqTime::Text(TqPlugins::Instance()->Time()->GetCurrentDate()).c_str());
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
