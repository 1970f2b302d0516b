#include "rules/TqMultiplayerCrashWorkaround.h"

#include "engine/scene/SceneObject.h"

#include "content/EN_LANG.h"
#include "content/SnowboardGameDatabase.h"
#include "rules/SnowboardAchievementCompletionProgress.h"

#include <algorithm>

namespace
{

constexpr const char* MULTIPLAYER_TIPS[] = {"loading_tips2", "loading_tips14"};
constexpr const char* MULTIPLAYER_BUTTON = "MULTIPLAYER";

} // namespace

void TqMultiplayerCrashWorkaround::PerformWorkaround()
{
    if (!s_bDidRun)
    {
        if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
        {
            for (const engine::Ref<engine::SceneObject>& definition : database->AchievementDefinitions)
            {
                engine::SceneObject* object = definition.Get();
                auto* progress = object ? object->GetComponent<SnowboardAchievementCompletionProgress>() : nullptr;
                if (progress != nullptr &&
                    progress->progressType == SnowboardAchievementCompletionProgress::CompletionType::Multiplayer)
                {
                    progress->isAvailable = false;
                }
            }
        }
        for (const char* tip : MULTIPLAYER_TIPS)
        {
            std::erase(EN_LANG::TIPS_STRING, tip);
        }
    }
    if (engine::SceneObject* button = engine::SceneObject::Find(MULTIPLAYER_BUTTON))
    {
        button->SetActive(false);
    }
    s_bDidRun = true;
}
