/*
 * Connects an objective to a player's profile, controller and rider scoring, and carries out the
 * unlock. Bind looks the controller up and, if given an event, subscribes to its possession
 * changes; OnPossess and OnUnpossess then move the trick subscription from rider to rider.
 * UnlockStep is called by the objective with its own test and uses the controller found by Bind to
 * reach the player state.
 */
#include "rules/SnowboardObjectiveBinding.h"

#include "engine/scene/SceneObject.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerProfile.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardPlayerState.h"

using namespace Tq_GameplayFramework;

TqController* SnowboardObjectiveBinding::FindController(const TqPlayerProfile* aProfile)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGame* game = world ? world->ActiveGame() : nullptr;
    const TqGameState* state = game ? game->GameState() : nullptr;
    if (!aProfile || !state)
    {
        return nullptr;
    }
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        const TqPlayerState* player = entry.Get();
        const TqPlayerProfile* saved = player && player->PlayerInfo ? player->PlayerInfo->SavedProfile() : nullptr;
        // Profiles are matched by name, not by address, so a different object with the same name
        // counts. The first match ends the search, even if its controller is null.
        if (saved && saved->GetProfileName() == aProfile->GetProfileName())
        {
            return player->Controller.Get();
        }
    }
    return nullptr;
}

void SnowboardObjectiveBinding::Bind(TqAchievement& aOwner, TqPlayerProfile* aProfile, TrickEvent aEvent,
                                     TrickHandler aHandler)
{
    // These are stored before the early return, so BoundProfile works even when no controller was
    // found.
    m_owner = &aOwner;
    m_boundProfile = aProfile;
    m_profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    m_controller = FindController(aProfile);
    TqController* controller = m_controller.Get();
    // An objective that passes no event stops here with its controller known and no subscriptions,
    // and Unbind later has nothing to remove.
    if (!controller || !aEvent)
    {
        return;
    }
    m_event = aEvent;
    m_handler = std::move(aHandler);
    m_followsPossession = true;
    // The lambdas capture this, so the binding must stay at the same address while they are
    // subscribed.
    m_possessToken = controller->OnPawnPosess().Add([this](TqPawn* aPawn) { OnPossess(aPawn); }, &aOwner);
    m_unpossessToken = controller->OnPawnUnposess().Add([this](TqPawn* aPawn) { OnUnpossess(aPawn); }, &aOwner);
    // Bound after the spawn (a late join): follow the rider already possessed.
    if (TqPawn* pawn = controller->Pawn())
    {
        OnPossess(pawn);
    }
}

void SnowboardObjectiveBinding::Unbind()
{
    TqController* controller = m_controller.Get();
    // The flag makes a second Unbind, or one after a Bind without an event, do nothing.
    if (!controller || !m_followsPossession)
    {
        return;
    }
    controller->OnPawnPosess().Remove(m_possessToken);
    controller->OnPawnUnposess().Remove(m_unpossessToken);
    m_followsPossession = false;
}

void SnowboardObjectiveBinding::OnPossess(TqPawn* aPawn)
{
    auto* scoring = aPawn ? aPawn->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
    if (!scoring)
    {
        return;
    }
    m_scoring = scoring;
    // The lambda gets its own copy of the handler, so it does not read m_handler when a trick
    // arrives.
    TrickHandler handler = m_handler;
    // m_event points to a member function that returns the delegate, so one binding class can
    // serve any of the scoring's trick events.
    m_trickToken = (scoring->*m_event)().Add([handler](SnowboardScoringTrickRef aTrick) { handler(aTrick); }, m_owner);
}

void SnowboardObjectiveBinding::OnUnpossess(TqPawn* aPawn)
{
    SnowboardScoringComponent* scoring = m_scoring.Get();
    // Only the pawn whose scene object holds the followed scoring ends the subscription; news
    // about another pawn is ignored.
    if (!scoring || !aPawn || &scoring->GetSceneObject() != &aPawn->GetSceneObject())
    {
        return;
    }
    (scoring->*m_event)().Remove(m_trickToken);
    // Once cleared, a repeated unpossess returns at the check above.
    m_scoring = nullptr;
}

SnowboardPlayerState* SnowboardObjectiveBinding::PlayerState() const
{
    const TqController* controller = m_controller.Get();
    return controller ? dynamic_cast<SnowboardPlayerState*>(controller->PlayerState()) : nullptr;
}

bool SnowboardObjectiveBinding::IsRecorded(const TqAchievement& aObjective, const TqPlayerProfile* aProfile)
{
    const auto* profile = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // The scene object's name is the key, so objectives that share a name share one record.
    return profile && profile->GetIsObjectiveUnlocked(aObjective.GetSceneObject().GetName());
}

void SnowboardObjectiveBinding::Record(const TqAchievement& aObjective, TqPlayerProfile* aProfile)
{
    if (auto* profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile))
    {
        profile->SetObjectiveUnlocked(aObjective.GetSceneObject().GetName());
    }
}

bool SnowboardObjectiveBinding::UnlockStep(TqAchievement& aObjective, TqPlayerProfile* aProfile,
                                           TqAchievement::AchievementEventHandler& aEvent, const Test& aTest,
                                           bool aNeedsPlayerState) const
{
    // A recorded objective returns true without reporting or raising again, which lets handlers
    // call this after every trick or gate.
    if (IsRecorded(aObjective, aProfile))
    {
        return true;
    }
    const TqController* controller = m_controller.Get();
    // Checked before the test, so by default nothing unlocks while the player has no state.
    if (aNeedsPlayerState && (!controller || !controller->PlayerState()))
    {
        return false;
    }
    if (!aTest())
    {
        return false;
    }
    aObjective.ReportUnlockedAnalytic(aProfile);
    // Recorded before the event is raised, so a listener that asks again with the same profile
    // gets true from the record instead of a second announcement.
    Record(aObjective, aProfile);
    if (aEvent.HasListeners())
    {
        aEvent.Raise(&aObjective, aObjective.EXPValue());
    }
    // Without a player state of the game's own kind the unlock still stands; only the run's list
    // misses it.
    if (SnowboardPlayerState* player = PlayerState())
    {
        player->unlockedObjectives->push_back(aObjective.GetSceneObject().GetName());
    }
    return true;
}

// Neither checks nor writes the record, so each call announces again; the caller decides when that
// is due. It reports for the bound profile, whereas UnlockStep uses the one passed in.
void SnowboardObjectiveBinding::Announce(TqAchievement& aObjective,
                                         TqAchievement::AchievementEventHandler& aEvent) const
{
    aObjective.ReportUnlockedAnalytic(m_boundProfile);
    if (aEvent.HasListeners())
    {
        aEvent.Raise(&aObjective, aObjective.EXPValue());
    }
    if (SnowboardPlayerState* player = PlayerState())
    {
        player->unlockedObjectives->push_back(aObjective.GetSceneObject().GetName());
    }
}
