#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "framework/TqAchievement.h"
#include "ui/AchievementQueueEvent.h"

#include <deque>
#include <string>

// The queue of unlocked career achievements, kept across scenes. A screen that asks for
// them gets one congratulation popup per achievement; the experience is summed as the
// popups close and handed to whoever listens once the queue is empty.
class SnowboardAchievementController : public engine::Component
{
    ENGINE_CLASS(SnowboardAchievementController)

public:
    using AchievementQueueEventHandler = engine::Event<int>;
    static inline AchievementQueueEventHandler& OnAchievementQueueComplete = AchievementQueueEvent::OnComplete;
    static inline engine::Ref<SnowboardAchievementController> instance;

    // What a popup needs of an achievement, kept so that an in-run instance may go with
    // its scene before its popup shows.
    struct QueuedAchievement
    {
        engine::Ref<Tq_GameplayFramework::TqAchievement> achievement;
        std::string name;
        std::string popupDescription;
        int expValue = 0;

        // The live achievement's popup text, or the one kept at enqueue.
        std::string Description() const;
    };

    static constexpr const char* POPUP_TEXT_KEY = "results_popup_achievements_completed_desc";
    static constexpr const char* POPUP_TITLE_KEY = "congrats_title";
    static constexpr const char* POPUP_CLOSE_METHOD = "OnPopupClose";

    // Asks every achievement of the content database whether the profile has earned it
    // (an earned one unlocks and joins the queue); nothing without a database or profile.
    static void UnlockEarned(Tq_GameplayFramework::TqPlayerProfile* aProfile);
    // The queue, when there is one, shows its next achievement.
    static void ShowNextUnlocked();

    void Awake() override;

    void AddAchievementToQueue(engine::SceneObject* aAchievement);
    void GetAchievement();
    void OnPopupClose();
    void ClearAchievementQueue();

    int AchievementEXPGain = 0;
    std::deque<QueuedAchievement> AchievementQueue;
    QueuedAchievement CurrentAchievement;
    bool wasAchievementAdded = false;
};
