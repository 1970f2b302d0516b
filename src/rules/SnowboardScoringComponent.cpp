/*
 * Follows a rider through a run and turns air, grinds and grabs into tricks that are held for a
 * while, then banked or lost. Pawn mode changes and grind calls open a current trick, LateUpdate
 * feeds it motion, and SaveLandedTrick moves it to the landed list and schedules the bank call.
 * Until CheckTrickBank runs, a bail still loses the tricks in that list. The player state reached
 * through the controller supplies the distance penalty, and listeners learn of the steps through
 * events.
 */
#include "rules/SnowboardScoringComponent.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqPlayerState.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardPlayerState.h"

using Tq_GameplayFramework::TqPlayerState;
using Mode = eSnowboardPawnMode;

namespace
{
// One constant serves registration, Invoke and CancelInvoke, since the bank call is found by its
// name.
constexpr const char* BANK_CALL = "CheckTrickBank";
constexpr float SECOND_REPETITION_PENALTY = 0.25f;
constexpr float LATER_REPETITION_PENALTY = 0.5f;

SnowboardPlayerState* PlayerStateOf(const SnowboardPawn* aPawn)
{
    const Tq_GameplayFramework::TqController* controller = aPawn ? aPawn->Controller() : nullptr;
    return controller ? dynamic_cast<SnowboardPlayerState*>(controller->PlayerState()) : nullptr;
}
} // namespace

ENGINE_REGISTER_CLASS(SnowboardScoringComponent);

const engine::ClassInfo& SnowboardScoringComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringComponent, SnowboardPawnComponent>("SnowboardScoringComponent")
            .Method(BANK_CALL, &SnowboardScoringComponent::CheckTrickBank)
            .Build();
    return info;
}

SnowboardScoringComponent::SnowboardScoringComponent()
{
    ClearTrickHistories();
    m_scoringMultiplier = std::make_unique<SnowboardScoringMultiplier>(*this);
    m_speedBoostMultiplier = std::make_unique<SnowboardSpeedBoostMultiplier>(*this);
}

SnowboardScoringComponent::~SnowboardScoringComponent() = default;

// The stats are read once here; without a player info or profile of the Snowboard kind both keep
// the values they had.
void SnowboardScoringComponent::Start()
{
    const SnowboardPawn* pawn = Pawn();
    const Tq_GameplayFramework::TqController* controller = pawn ? pawn->Controller() : nullptr;
    const auto* player = controller ? dynamic_cast<SnowboardPlayerInfo*>(controller->PlayerInfo()) : nullptr;
    if (SnowboardPlayerProfile* profile = player ? player->GetSnowboardProfile() : nullptr)
    {
        m_scoringMultiplier->SetCombinedSpeedStat(profile->GetCombinedSpeed());
        m_currentBalanceStat = profile->GetCombinedBalance();
    }
}

SnowboardScoringTrickRef SnowboardScoringComponent::NewTrick() const
{
    return std::make_shared<SnowboardScoringTrick>(Pawn());
}

// aTrick must not be null, as the penalty is set on it without a check. The penalty is measured
// from where the rider is now, so call this at the moment the trick begins.
void SnowboardScoringComponent::SetCurrentTrick(SnowboardScoringTrickRef aTrick)
{
    m_currentTrick = std::move(aTrick);
    const SnowboardPawn* pawn = Pawn();
    const Tq_GameplayFramework::TqController* controller = pawn ? pawn->Controller() : nullptr;
    if (!controller || !controller->PlayerState())
    {
        engine::Log::Warning("Cannot calculate the distance penalty!!", this);
    }
    else if (const auto* state = dynamic_cast<const SnowboardPlayerState*>(controller->PlayerState()))
    {
        // Another kind of player state keeps no banked tricks, so nothing is near.
        m_currentTrick->SetDistancePenalty(
            state->GetDistancePenalty(pawn->GetSceneObject().GetTransform().GetPosition()));
    }
    m_onTrickChanged.Raise(m_currentTrick);
}

void SnowboardScoringComponent::OnPawnModeChanged(Mode aPreviousMode, Mode aNewMode)
{
    switch (aNewMode)
    {
        case Mode::InAir: {
            const SnowboardPawn* pawn = Pawn();
            // A forward hop neither opens a trick nor closes the one in progress.
            if (pawn && pawn->InAirFromHopForward())
            {
                return;
            }
            if (m_currentTrick)
            {
                SaveLandedTrick();
            }
            SetCurrentTrick(NewTrick());
            if (m_onTrickStart.HasListeners())
            {
                m_onTrickStart.Raise(m_currentTrick);
            }
            return;
        }
        // Closes the air trick only; the grind's own trick is opened in OnStartGrind, so that call
        // has to follow this mode change or its trick would be closed here.
        case Mode::Grinding:
            if (m_currentTrick)
            {
                SaveLandedTrick();
            }
            return;
        case Mode::Bailed:
            Bail();
            return;
        case Mode::None:
        case Mode::OnGround:
        case Mode::Idle:
        case Mode::Noclip:
            Land(aPreviousMode);
            return;
    }
    engine::Log::Warning("The [" + engine::EnumName(aNewMode) + "] mode has no case. Should manage every case.",
                         &GetSceneObject());
}

// Ends the trick in progress when the rider is back on the ground. Bail clears the current trick,
// so a rider coming from Bailed gets neither the landed event nor a saved trick.
void SnowboardScoringComponent::Land(Mode aPreviousMode)
{
    if (aPreviousMode != Mode::Bailed && m_onLanded.HasListeners())
    {
        m_onLanded.Raise();
    }
    if (!m_currentTrick)
    {
        return;
    }
    if (aPreviousMode == Mode::InAir || aPreviousMode == Mode::Grinding)
    {
        // The grind is still open if the mode changed before OnEndGrind arrived; DoEndGrind then
        // records it in the history and saves it.
        if (m_currentTrick->IsGrinding())
        {
            DoEndGrind(m_currentTrick->CurrentGrind());
        }
        else
        {
            SaveLandedTrick();
        }
        return;
    }
    engine::Log::Error("INVALID PREVIOUS PAWN MODE [" + engine::EnumName(aPreviousMode) + "]", this);
    m_currentTrick.reset();
}

// Moves the current trick to the landed list if it has points and lets it go either way, so
// m_currentTrick is null afterwards.
void SnowboardScoringComponent::SaveLandedTrick()
{
    if (m_currentTrick && m_currentTrick->GetPoints() > 0)
    {
        m_currentTrick->SetCanConsume(true);
        // Fixed here because LateUpdate refreshes the multiplier only for the current trick.
        m_currentTrick->SetPointsMultiplier(m_scoringMultiplier->PointsMultiplier());
        if (const SnowboardPawn* pawn = Pawn())
        {
            // The player state's GetDistancePenalty compares later trick starts with this place.
            m_currentTrick->SetLandPosition(pawn->GetSceneObject().GetTransform().GetPosition());
        }
        m_arLandedTricks.push_back(m_currentTrick);
        if (m_onTrickLanded.HasListeners())
        {
            m_onTrickLanded.Raise(m_currentTrick);
        }
        Invoke(BANK_CALL, SnowboardScoringTrick::CONSUME_TIME);
    }
    m_currentTrick.reset();
}

void SnowboardScoringComponent::OnStartGrind(SnowboardGrindTrick aGrindTrick)
{
    const SnowboardGrindTrick::eGrindType type = aGrindTrick.GrindType();
    if (type == SnowboardGrindTrick::eGrindType::None)
    {
        return;
    }
    if (m_currentTrick)
    {
        SaveLandedTrick();
    }
    SetCurrentTrick(NewTrick());
    // The penalty is taken before this grind enters the history, which happens in DoEndGrind, so
    // the first grind of a type has no repetition penalty.
    m_currentTrick->StartGrind(aGrindTrick, GetGrindPenalty(type), m_currentBalanceStat);
    m_onTrickChanged.Raise(m_currentTrick);
}

void SnowboardScoringComponent::OnEndGrind(SnowboardGrindTrick aGrindTrick)
{
    DoEndGrind(aGrindTrick.GrindType());
}

// Reached from both OnEndGrind and Land. Whichever comes first saves and clears the trick, and the
// other finds no grinding trick, so a grind enters the history once.
void SnowboardScoringComponent::DoEndGrind(SnowboardGrindTrick::eGrindType aGrindTrickType)
{
    if (aGrindTrickType == SnowboardGrindTrick::eGrindType::None || !m_currentTrick || !m_currentTrick->IsGrinding())
    {
        return;
    }
    engine::Log::Info("OnEndGrind:[" + engine::EnumName(aGrindTrickType) + "]", this);
    UpdateHistory(m_lastGrind, m_lastGrindCount, static_cast<int>(aGrindTrickType));
    m_onTrickChanged.Raise(m_currentTrick);
    SaveLandedTrick();
}

void SnowboardScoringComponent::OnPawnLostGrindBalance()
{
    if (!m_currentTrick || !m_currentTrick->IsGrinding())
    {
        return;
    }
    m_currentTrick->OnLostBalance();
    if (m_onBalanceLost.HasListeners())
    {
        m_onBalanceLost.Raise(m_currentTrick->GetPoints());
    }
}

void SnowboardScoringComponent::OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick)
{
    const SnowboardGrabTrick::eGrabType type = aGrabTrick.Type();
    if (type == SnowboardGrabTrick::eGrabType::None)
    {
        return;
    }
    if (!m_currentTrick)
    {
        engine::Log::Error("Grab started without any trick started. Are we missing a mode changed event?",
                           &GetSceneObject());
        SetCurrentTrick(NewTrick());
    }
    m_currentTrick->StartGrab(aGrabTrick, GetGrabPenalty(type));
    m_onTrickChanged.Raise(m_currentTrick);
}

void SnowboardScoringComponent::OnPawnGrabTrickReleased(SnowboardGrabTrick aGrabTrick)
{
    const SnowboardGrabTrick::eGrabType type = aGrabTrick.Type();
    if (type == SnowboardGrabTrick::eGrabType::None)
    {
        return;
    }
    // Counted even when no trick is open any more, so the repetition penalty still grows.
    UpdateHistory(m_lastGrab, m_lastGrabCount, static_cast<int>(type));
    if (!m_currentTrick)
    {
        return;
    }
    const SnowboardScoringTrickRef trick = m_currentTrick;
    trick->StopGrab();
    m_onTrickChanged.Raise(trick);
    SpecialTricksCheck(trick);
}

// Counts how often the same type came in a row: grabs A, A, B leave counts 1, 2, 1.
void SnowboardScoringComponent::UpdateHistory(int& aLast, int& aCount, int aType)
{
    if (aType == aLast)
    {
        ++aCount;
    }
    else
    {
        aLast = aType;
        aCount = 1;
    }
}

// aIndex is how many times in a row the type was already done: 1 gives 0.25, 2 or more give 0.5. 0
// is not expected, as a remembered type has a count of at least 1 and None is turned away before
// the lookup.
float SnowboardScoringComponent::GetTrickPenalty(int aIndex)
{
    if (aIndex == 0)
    {
        engine::Log::Error("This should not happen! The count is always initialized to zero.");
        return 0.0f;
    }
    return aIndex == 1 ? SECOND_REPETITION_PENALTY : LATER_REPETITION_PENALTY;
}

float SnowboardScoringComponent::GetGrabPenalty(SnowboardGrabTrick::eGrabType aGrabType) const
{
    // Only the last type is remembered, so alternating two grabs brings no repetition penalty.
    return static_cast<int>(aGrabType) == m_lastGrab ? GetTrickPenalty(m_lastGrabCount) : 0.0f;
}

float SnowboardScoringComponent::GetGrindPenalty(SnowboardGrindTrick::eGrindType aGrindType) const
{
    return static_cast<int>(aGrindType) == m_lastGrind ? GetTrickPenalty(m_lastGrindCount) : 0.0f;
}

void SnowboardScoringComponent::ClearTrickHistories()
{
    m_lastGrab = static_cast<int>(SnowboardGrabTrick::eGrabType::None);
    m_lastGrabCount = 0;
    m_lastGrind = static_cast<int>(SnowboardGrindTrick::eGrindType::None);
    m_lastGrindCount = 0;
}

void SnowboardScoringComponent::LateUpdate()
{
    const SnowboardPawn* pawn = Pawn();
    const float deltaTime = engine::Time::DeltaTime();
    if (m_currentTrick && pawn)
    {
        const engine::Transform& transform = pawn->GetSceneObject().GetTransform();
        const engine::Rigidbody* body = pawn->Body();
        // Velocity times frame time gives this frame's turn, in the rider's own axes: 3 per second
        // over 0.02 s is 0.06. Without a body the trick gets zero motion.
        const engine::Vector3 angular =
            body ? transform.InverseTransformDirection(body->GetAngularVelocity()) * deltaTime : engine::Vector3();
        const engine::Vector3 travel = body ? body->GetVelocity() * deltaTime : engine::Vector3();
        m_currentTrick->UpdateTrick(angular, travel, transform.Up(), deltaTime, pawn->JumpSide());
        const SnowboardScoringTrickRef trick = m_currentTrick;
        if (m_onTrickChanged.HasListeners() &&
            (trick->HalfSpinCount() != m_lastHalfSpinCount || trick->FlipCount() != m_lastFlipCount))
        {
            m_onTrickChanged.Raise(trick);
            SpecialTricksCheck(trick);
        }
        if (m_onTrickUpdate.HasListeners())
        {
            m_onTrickUpdate.Raise(trick);
        }
        m_lastHalfSpinCount = trick->HalfSpinCount();
        m_lastFlipCount = trick->FlipCount();
    }
    m_scoringMultiplier->Update(pawn, deltaTime);
    // Checked again because a listener above may have ended the trick.
    if (m_currentTrick)
    {
        m_currentTrick->SetPointsMultiplier(m_scoringMultiplier->PointsMultiplier());
    }
    m_speedBoostMultiplier->Update(pawn, deltaTime);
}

// Announces each pairing of type and count once per trick, however often it is called. With no
// listener nothing is marked as performed either.
void SnowboardScoringComponent::SpecialTricksCheck(const SnowboardScoringTrickRef& aTrick)
{
    if (!aTrick || !m_onSpecialTrick.HasListeners())
    {
        return;
    }
    for (const SnowboardScoringActiveSpecialTrick& found :
         SnowboardScoringSpecialTrickManager::GetActiveSpecialTricks(*aTrick))
    {
        if (aTrick->IsSpecialTrickPerformedTimes(found.Type, found.Count))
        {
            continue;
        }
        // Marked before the event so that a listener leading back here does not announce it twice.
        aTrick->SetSpecialTrickPerformed(found.Type, found.Count);
        m_onSpecialTrick.Raise(aTrick, found);
    }
}

// Banks all tricks in the landed list, also ones landed after the one that scheduled the call.
void SnowboardScoringComponent::CheckTrickBank()
{
    // Listeners may bail the rider; bank from a copy of the list.
    const std::vector<SnowboardScoringTrickRef> landed = m_arLandedTricks;
    for (const SnowboardScoringTrickRef& trick : landed)
    {
        ConsumeTrick(trick);
    }
    // The loop cleared CanConsume on each copied trick, so only tricks landed by listeners
    // meanwhile can remain.
    std::erase_if(m_arLandedTricks, [](const SnowboardScoringTrickRef& aTrick) { return !aTrick->CanConsume(); });
    engine::Log::Info("Landed Tricks left: " + std::to_string(m_arLandedTricks.size()), this);
}

void SnowboardScoringComponent::ConsumeTrick(const SnowboardScoringTrickRef& aTrick)
{
    // Comes before the time-out test so that a trick not banked still leaves the landed list.
    aTrick->SetCanConsume(false);
    const TqPlayerState* state = PlayerStateOf(Pawn());
    if (state && state->PlayerFinishState() == TqPlayerState::eFinishState::TIME_OUT)
    {
        return;
    }
    // Pre-consumed goes first: outside boardercross the player state adds the points to its score
    // there, so consumed listeners see the new total.
    if (m_onTrickPreConsumed.HasListeners())
    {
        m_onTrickPreConsumed.Raise(aTrick);
    }
    if (m_onTrickConsumed.HasListeners())
    {
        m_onTrickConsumed.Raise(aTrick);
    }
}

void SnowboardScoringComponent::Bail()
{
    // Stops the waiting bank call before the tricks it would have banked are given up.
    CancelInvoke(BANK_CALL);
    // With a current trick worth 300 and a landed one worth 500, lost is 800 and bailed is raised
    // twice before the single points-lost event.
    std::int64_t lost = m_currentTrick ? m_currentTrick->GetPoints() : 0;
    if (m_onTrickBailed.HasListeners())
    {
        // Raised even with no current trick, so listeners must accept null.
        m_onTrickBailed.Raise(m_currentTrick);
    }
    for (const SnowboardScoringTrickRef& trick : m_arLandedTricks)
    {
        const std::int64_t points = trick->GetPoints();
        lost += points;
        if (m_onTrickBailed.HasListeners() && points > 0)
        {
            m_onTrickBailed.Raise(trick);
        }
    }
    if (lost > 0 && m_onPointsLost.HasListeners())
    {
        m_onPointsLost.Raise(lost);
    }
    ClearTrickHistories();
    m_currentTrick.reset();
    m_arLandedTricks.clear();
}

// Drops open and landed tricks without raising bailed or points lost, unlike Bail. The histories
// go too, so no repetition penalty carries over the respawn.
void SnowboardScoringComponent::OnPawnRespawn()
{
    m_onTrickReset.Raise(m_currentTrick);
    ClearTrickHistories();
    m_currentTrick.reset();
    m_arLandedTricks.clear();
}

void SnowboardScoringComponent::OnPawnSwitchStance(eReorientDirection /*aDirection*/)
{
    m_scoringMultiplier->ResetTimer();
}
