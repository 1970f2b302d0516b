#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include "framework/TqAchievement.h"
#include "framework/TqController.h"
#include "rules/SnowboardScoringComponent.h"

#include <functional>
#include <string>

class SnowboardPlayerProfile;
class SnowboardPlayerState;

// What the track objectives and the in-run achievements share: the profile an instance
// was bound to, the controller of that profile's player and, while that controller
// possesses a rider, one subscription to the rider's scoring. Also the unlock step with
// its recording and announcement.
class SnowboardObjectiveBinding
{
public:
    using TrickEvent = SnowboardScoringComponent::TrickDelegate& (SnowboardScoringComponent::*)();
    using TrickHandler = std::function<void(SnowboardScoringTrickRef)>;
    using Test = std::function<bool()>;

    // The controller of the active game's first player state whose player's profile has
    // aProfile's name; none without a match.
    static Tq_GameplayFramework::TqController* FindController(const Tq_GameplayFramework::TqPlayerProfile* aProfile);

    // Keeps the profile and finds its controller. With an event, follows the controller's
    // possessions and listens to that event of each possessed rider's scoring.
    void Bind(Tq_GameplayFramework::TqAchievement& aOwner, Tq_GameplayFramework::TqPlayerProfile* aProfile,
              TrickEvent aEvent = nullptr, TrickHandler aHandler = {});
    // Drops the controller's possession subscriptions (the disable step).
    void Unbind();

    SnowboardPlayerProfile* Profile() const { return m_profile; }
    Tq_GameplayFramework::TqPlayerProfile* BoundProfile() const { return m_boundProfile; }
    Tq_GameplayFramework::TqController* Controller() const { return m_controller.Get(); }
    SnowboardPlayerState* PlayerState() const;

    // The unlock step of the objectives: true at once for a name the profile holds; else,
    // unless aNeedsPlayerState fails, the test decides, and a pass is reported, recorded
    // in the profile, announced on aEvent and appended to the run's list.
    bool UnlockStep(Tq_GameplayFramework::TqAchievement& aObjective, Tq_GameplayFramework::TqPlayerProfile* aProfile,
                    Tq_GameplayFramework::TqAchievement::AchievementEventHandler& aEvent, const Test& aTest,
                    bool aNeedsPlayerState = true) const;
    // Report, announce and append, for the classes whose handler announces.
    void Announce(Tq_GameplayFramework::TqAchievement& aObjective,
                  Tq_GameplayFramework::TqAchievement::AchievementEventHandler& aEvent) const;

    static bool IsRecorded(const Tq_GameplayFramework::TqAchievement& aObjective,
                           const Tq_GameplayFramework::TqPlayerProfile* aProfile);
    static void Record(const Tq_GameplayFramework::TqAchievement& aObjective,
                       Tq_GameplayFramework::TqPlayerProfile* aProfile);

private:
    void OnPossess(Tq_GameplayFramework::TqPawn* aPawn);
    void OnUnpossess(Tq_GameplayFramework::TqPawn* aPawn);

    const Tq_GameplayFramework::TqAchievement* m_owner = nullptr;
    Tq_GameplayFramework::TqPlayerProfile* m_boundProfile = nullptr;
    SnowboardPlayerProfile* m_profile = nullptr;
    engine::Ref<Tq_GameplayFramework::TqController> m_controller;
    TrickEvent m_event = nullptr;
    TrickHandler m_handler;
    engine::Ref<SnowboardScoringComponent> m_scoring;
    engine::EventToken m_trickToken{};
    engine::EventToken m_possessToken{};
    engine::EventToken m_unpossessToken{};
    bool m_followsPossession = false;
};
