#include "hud/SnowboardHUD.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "foundation/TqTimer.h"
#include "framework/TqAchievement.h"
#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqPawnViewpoint.h"
#include "framework/TqPlayerState.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "hud/SnowboardTutorialController.h"
#include "presentation/PrecipitatonSpawner.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardFrameworkConst.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardObjectiveEvents.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* OBJECTIVE_TITLE_KEY = "ingame_msg_Achievement";
constexpr const char* ACHIEVEMENT_TITLE_KEY = "ingame_msg_achievement_completed";
constexpr double SECONDS_PER_MINUTE = 60.0;
// The countdown shows the seconds below this, then GO.
constexpr int START_COUNTDOWN = 4;
constexpr std::string_view GO_TEXT = "GO!";
} // namespace

ENGINE_REGISTER_CLASS(SnowboardHUD);

const engine::ClassInfo& SnowboardHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardHUD, Tq_GameplayFramework::TqHUD>("SnowboardHUD")
            .Field("m_scoringHUD", &SnowboardHUD::m_scoringHUD)
            .Build();
    return info;
}

void SnowboardHUD::OnEnable()
{
    TqHUD::OnEnable();
    using Tq_GameplayFramework::TqAchievement;
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
    {
        event->Add([this](TqAchievement* aObjective, int) { AnnounceUnlock(OBJECTIVE_TITLE_KEY, aObjective); }, this);
    }
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Achievements())
    {
        event->Add([this](TqAchievement* aAchievement, int) { AnnounceUnlock(ACHIEVEMENT_TITLE_KEY, aAchievement); },
                   this);
    }
}

void SnowboardHUD::OnDisable()
{
    TqHUD::OnDisable();
    using Tq_GameplayFramework::TqAchievement;
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
    {
        event->RemoveAll(this);
    }
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Achievements())
    {
        event->RemoveAll(this);
    }
}

void SnowboardHUD::AnnounceUnlock(const char* aTitleKey, const Tq_GameplayFramework::TqAchievement* aAchievement)
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    SnowboardScoringHUD* scoring = m_scoringHUD.Get();
    if (!aAchievement || !scoring || (game && game->IsReplay()))
    {
        return;
    }
    scoring->QueueMessage(SnowboardScoringMessage(
        engine::Localization::Instance().Get(aTitleKey) + " " + aAchievement->GetDescription(false),
        SnowboardScoringMessage::eMessageType::objective, 0, SnowboardScoringMessage::eMessageEffect::pop_and_shake));
}

void SnowboardHUD::Update()
{
    TqHUD::Update();
    WatchTimeAttack();
    DriveBoostEffect();
    if (shouldRespawn)
    {
        shouldRespawn = !RespawnPawn();
    }
}

void SnowboardHUD::SkipCinematic()
{
    Tq_GameplayFramework::TqController* owner = Controller();
    Tq_GameplayFramework::TqPlayerState* state = owner ? owner->PlayerState() : nullptr;
    if (!state)
    {
        return;
    }
    if (isHUDCinematic && !isFading)
    {
        state->isReadyToPlay = true;
        if (SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
        {
            isHUDCinematic = false;
        }
        else
        {
            // Headless the fade has nothing to draw: it covers the screen at once.
            isFading = true;
            OnFadInDone();
        }
        InitPawnColliders();
    }
    FrameworkEvent(std::string(SnowboardFrameworkConst::EVENT_CINEMATIC_END));
}

void SnowboardHUD::OnFadInDone()
{
    if (!isHUDCinematic)
    {
        return;
    }
    Tq_GameplayFramework::TqController* owner = Controller();
    OnCinematicOver.Raise(owner ? dynamic_cast<SnowboardPlayerState*>(owner->PlayerState()) : nullptr);
    HideCinematicBars();
}

void SnowboardHUD::HideCinematicBars()
{
    if (!isHUDCinematic)
    {
        return;
    }
    isHUDCinematic = false;
    Tq_GameplayFramework::TqController* owner = Controller();
    if (Tq_GameplayFramework::TqPlayerState* state = owner ? owner->PlayerState() : nullptr)
    {
        state->isCinematic = false;
    }
}

engine::Routine SnowboardHUD::StartCountdown()
{
    using Message = SnowboardScoringMessage;
    const engine::Ref<SnowboardHUD> self(this);
    int countdown = START_COUNTDOWN;
    while (SnowboardHUD* hud = self.Get())
    {
        const auto* game = dynamic_cast<SnowboardGame*>(Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame());
        const Tq_Timers::TqTimer* timer = game ? game->StartGameTimer().Get() : nullptr;
        const double left = timer ? timer->timeRemaining : 0.0;
        if (left <= 0.0)
        {
            co_return;
        }
        if (left <= static_cast<double>(countdown))
        {
            const SnowboardScoringHUD* scoring = hud->m_scoringHUD.Get();
            if (SnowboardScoringMessageManager* messages = scoring ? scoring->m_messageManager.Get() : nullptr)
            {
                const std::string text = countdown == 1 ? std::string(GO_TEXT) : std::to_string(countdown - 1);
                messages->QueueMessage(Message(text, Message::eMessageType::none, 0, Message::eMessageEffect::popoff));
            }
            --countdown;
        }
        co_await engine::NextFrame{};
    }
    InitPawnColliders();
    FrameworkEvent(std::string(SnowboardFrameworkConst::EVENT_CINEMATIC_END));
}

// With the intro over, the level's collision objects are culled around the rider.
void SnowboardHUD::InitPawnColliders() const
{
    Tq_GameplayFramework::TqController* owner = Controller();
    Tq_GameplayFramework::TqPawn* pawn = owner ? owner->Pawn() : nullptr;
    if (!pawn)
    {
        engine::Log::Warning("Pawn is null!");
        return;
    }
    if (SnowboardCollisionCuller* culler = pawn->GetComponent<SnowboardCollisionCuller>())
    {
        culler->InitColliders();
        return;
    }
    engine::Log::Warning("Missing SnowboardCollisionCullers on snowboard pawns!");
}

void SnowboardHUD::FadeInAndOutRespawn(bool isTutorial, Tq_GameplayFramework::TqSpawnPoint* aSpawnPoint)
{
    isRespawnTutorial = isTutorial && aSpawnPoint != nullptr;
    tutorialSpawnPoint = isRespawnTutorial ? aSpawnPoint : nullptr;
    // Headless the screen is covered at once; the respawn follows on the next frame.
    PrepareForRespawn();
}

void SnowboardHUD::PrepareForRespawn()
{
    shouldRespawn = true;
}

bool SnowboardHUD::RespawnPawn()
{
    using namespace Tq_GameplayFramework;
    TqController* owner = Controller();
    auto* rider = owner ? dynamic_cast<SnowboardPawn*>(owner->Pawn()) : nullptr;
    const auto* game = dynamic_cast<SnowboardGame*>(TqWorldInfo::Instance()->ActiveGame());
    if (!rider || !game)
    {
        return true;
    }
    if (rider->PawnMode() == eSnowboardPawnMode::None)
    {
        // A rider spawned this frame has its first air phase queued: the respawn waits for
        // its first update, so that phase and its hooks happen and nothing is overwritten.
        return false;
    }
    const TqSpawnPoint* tutorialPoint = isRespawnTutorial ? tutorialSpawnPoint.Get() : nullptr;
    const TqSpawnInfo spawn = tutorialPoint ? tutorialPoint->GetSpawnInfo() : game->FindRespawnPoint(owner);
    // The rider starts again at rest: a rider that fell or flew off would otherwise carry
    // its old speed to the respawn point.
    if (engine::Rigidbody* body = rider->Body())
    {
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
    }
    engine::Transform& transform = rider->GetSceneObject().GetTransform();
    transform.SetPositionAndRotation(spawn.Position, spawn.Rotation);
    rider->NotifyRespawn();
    // A tutorial respawn may move the rider anywhere: its chase cameras start afresh there.
    if (tutorialPoint)
    {
        if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance())
        {
            tutorial->OnRespawn();
        }
        for (TqPawnViewpoint* viewpoint : rider->Viewpoints())
        {
            if (auto* chase = dynamic_cast<Snowboard3rdPersonViewpoint*>(viewpoint))
            {
                chase->HardResetViewpoint();
            }
        }
    }
    return true;
}

double SnowboardHUD::TimeAttackTimeLeft() const
{
    using namespace Tq_GameplayFramework;
    if (frozenTimeLeft >= 0.0)
    {
        return frozenTimeLeft;
    }
    const TqController* owner = Controller();
    const auto* state = owner ? dynamic_cast<const SnowboardPlayerState*>(owner->PlayerState()) : nullptr;
    const auto* game = dynamic_cast<const SnowboardGame*>(TqWorldInfo::Instance()->ActiveGame());
    const TqGameState* gameState = game ? game->GameState() : nullptr;
    if (!state || !gameState)
    {
        return 0.0;
    }
    // The background limit counts down from the end of the countdown.
    double elapsed = 0.0;
    if (gameState->GameStartUnlock && gameState->TimeRemaining != TqGameState::INVALID_GAME_TIME)
    {
        elapsed = game->TimeLimit() * SECONDS_PER_MINUTE - gameState->TimeRemaining;
    }
    return std::max(0.0, state->TotalTime() - elapsed);
}

void SnowboardHUD::DriveBoostEffect()
{
    using namespace Tq_GameplayFramework;
    const auto* game = dynamic_cast<SnowboardGame*>(TqWorldInfo::Instance()->ActiveGame());
    const TqController* owner = Controller();
    const TqCameraManager* manager = owner ? owner->CameraManager() : nullptr;
    const PrecipitatonSpawner* spawner = manager ? manager->GetComponent<PrecipitatonSpawner>() : nullptr;
    BoostFX* boost = spawner ? spawner->GetBoostFX() : nullptr;
    if (!game || game->gameMode != eSnowboardGameMode::Boardercross || !boost)
    {
        return;
    }
    const SnowboardScoringHUD* scoring = m_scoringHUD.Get();
    const SnowboardSpeedBoostMultiplier* speedBoost = scoring ? scoring->SpeedBoost() : nullptr;
    const TqGameState* gameState = game->GameState();
    boost->EnableEmission(speedBoost && speedBoost->IsBoosting() && !(gameState && gameState->GameOver));
}

void SnowboardHUD::WatchTimeAttack()
{
    using namespace Tq_GameplayFramework;
    auto* game = dynamic_cast<SnowboardGame*>(TqWorldInfo::Instance()->ActiveGame());
    const TqController* owner = Controller();
    const TqPlayerState* state = owner ? owner->PlayerState() : nullptr;
    const TqGameState* gameState = game ? game->GameState() : nullptr;
    if (!game || game->IsReplay() || game->gameMode != eSnowboardGameMode::Boardercross || !state || !gameState ||
        !gameState->GameStartUnlock || gameState->GameOver)
    {
        return;
    }
    if (state->PlayerFinishState() != TqPlayerState::eFinishState::NONE)
    {
        if (frozenTimeLeft < 0.0)
        {
            frozenTimeLeft = TimeAttackTimeLeft();
        }
        return;
    }
    if (TimeAttackTimeLeft() <= 0.0)
    {
        game->GameplayTimeOver();
    }
}

void SnowboardHUD::ClearPointsRoller()
{
    if (SnowboardScoringHUD* scoring = m_scoringHUD.Get())
    {
        scoring->ClearPointsRoller();
    }
}
