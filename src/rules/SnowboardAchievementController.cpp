/*
 * Queues unlocked achievements, shows them one popup at a time and adds up their experience for a
 * single event at the end. ShowNextUnlocked starts the chain through the shared instance;
 * OnPopupClose then adds the shown entry's value and fetches the next. Once the queue is empty,
 * the total goes to analytics and the listeners, and the state is reset. wasAchievementAdded stays
 * true through the whole chain, because an empty queue can still have a total to deliver.
 */
#include "rules/SnowboardAchievementController.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardGameDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

using Tq_GameplayFramework::TqAchievement;

ENGINE_REGISTER_CLASS(SnowboardAchievementController);

const engine::ClassInfo& SnowboardAchievementController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementController, engine::Component>("SnowboardAchievementController")
            .NonSerialized("AchievementEXPGain", &SnowboardAchievementController::AchievementEXPGain)
            .NonSerialized("wasAchievementAdded", &SnowboardAchievementController::wasAchievementAdded)
            .Method("OnPopupClose", &SnowboardAchievementController::OnPopupClose)
            .Build();
    return info;
}

std::string SnowboardAchievementController::QueuedAchievement::Description() const
{
    // Asks the achievement again while it exists, so the text is current, and falls back on the
    // copy taken at queueing once the reference is null.
    const TqAchievement* live = achievement.Get();
    return live ? live->GetDescription(true) : popupDescription;
}

void SnowboardAchievementController::UnlockEarned(Tq_GameplayFramework::TqPlayerProfile* aProfile)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr || aProfile == nullptr)
    {
        return;
    }
    for (const engine::Ref<engine::SceneObject>& entry : database->AchievementDefinitions)
    {
        if (auto* achievement = entry ? entry->GetComponent<TqAchievement>() : nullptr)
        {
            // The answer is dropped: the call is made for what the achievement's own check sets
            // off.
            achievement->IsUnlocked(aProfile);
        }
    }
}

void SnowboardAchievementController::ShowNextUnlocked()
{
    if (SnowboardAchievementController* queue = instance.Get())
    {
        queue->GetAchievement();
    }
}

void SnowboardAchievementController::Awake()
{
    engine::DontDestroyOnLoad(&GetSceneObject());
    // The first instance keeps the shared slot while it lives. A later one also survives scene
    // loads but does not replace it.
    if (!instance.Get())
    {
        instance = this;
    }
}

void SnowboardAchievementController::AddAchievementToQueue(engine::SceneObject* aAchievement)
{
    TqAchievement* achievement = aAchievement ? aAchievement->GetComponent<TqAchievement>() : nullptr;
    if (!achievement)
    {
        engine::Log::Warning("SnowboardAchievementController: nothing to queue on that object", this);
        return;
    }
    // Text and experience are copied now, so the popup and the total do not need the object to
    // exist later.
    AchievementQueue.push_back(
        {achievement, aAchievement->GetName(), achievement->GetDescription(true), achievement->EXPValue()});
    wasAchievementAdded = true;
}

void SnowboardAchievementController::GetAchievement()
{
    if (!wasAchievementAdded)
    {
        return;
    }
    if (!AchievementQueue.empty())
    {
        // Copied out before the popup opens, since OnPopupClose reads the experience from
        // CurrentAchievement after the entry has left the queue.
        CurrentAchievement = AchievementQueue.front();
        AchievementQueue.pop_front();
        engine::Localization& texts = engine::Localization::Instance();
        const std::string message = engine::TextFormat::Format(
            texts.Get(POPUP_TEXT_KEY), CurrentAchievement.Description(), Utils::FormatN0(CurrentAchievement.expValue));
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowSmallInfoPopup(message, texts.Get(POPUP_TITLE_KEY), this, std::string(POPUP_CLOSE_METHOD),
                                      false);
        }
        return;
    }
    // With no listener the gain and the mark are kept, so a later call can still deliver the total
    // instead of losing it in the reset below.
    if (!OnAchievementQueueComplete.HasListeners())
    {
        return;
    }
    SnowboardAnalyticsHelper::LogResourceEvent(
        AchievementEXPGain, SnowboardAnalyticsHelper::eResourceEventItemType::Achievement, GetSceneObject().GetName());
    const int gain = AchievementEXPGain;
    OnAchievementQueueComplete.Raise(gain);
    AchievementEXPGain = 0;
    wasAchievementAdded = false;
}

void SnowboardAchievementController::OnPopupClose()
{
    // Experience counts on closing, not on showing. Entries worth 100 and 250 bring the gain to
    // 100 and then 350; the second close finds the queue empty and, given a listener, raises 350.
    AchievementEXPGain += CurrentAchievement.expValue;
    GetAchievement();
}

// Also discards the gain from popups already closed, and does so without raising
// OnAchievementQueueComplete.
void SnowboardAchievementController::ClearAchievementQueue()
{
    AchievementQueue.clear();
    wasAchievementAdded = false;
    AchievementEXPGain = 0;
}
