/*
 * Runs the scoring display of the snowboard HUD, turning trick, pickup and game-state events into
 * label text, rolling points, queued messages and sounds. The per-frame update waits for the HUD
 * layout, builds its labels once, then follows the HUD's current controller. From that controller
 * it follows the possessed pawn to its scoring component, whose events drive the trick lines,
 * points and messages. Multiplier, boost stage, forced message and race labels are polled each
 * frame instead. Boardercross and the scored modes share the code but hold different multiplier
 * pointers, and only the scored modes have a points roller.
 */
#include "hud/SnowboardScoringHUD.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "content/SnowboardScoringDefinition.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "hud/SnowboardTimegateMessageManager.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLoopTheLoopController.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardScoringComponent.h"
#include "ui/PointsRoller.h"
#include "ui/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

ENGINE_REGISTER_CLASS(SnowboardScoringHUD);

namespace
{
using Type = SnowboardScoringMessage::eMessageType;
using Effect = SnowboardScoringMessage::eMessageEffect;
using Slider = SnowboardScoringComboSlider;

constexpr const char* SOUND_FOLDER = "Audio/Level_FX/";
// The values index both CLIP_NAMES and m_clips, so a new clip needs its enum entry and its file
// name at the same position. CLIP_COUNT must stay last because it sizes both.
enum Clip : std::size_t
{
    COMBO,
    MULTIPLIER_GAIN,
    MULTIPLIER_LOST,
    POINTS_LOST,
    BALANCE_LOST,
    CLIP_COUNT
};
constexpr std::array<const char*, CLIP_COUNT> CLIP_NAMES = {
    "ingame_combo", "ingame_multiplier_gain", "ingame_multiplier_lost", "points_lost", "ingame_balancelost"};
// These three strings are registered as method names in StaticClass and passed to Invoke and
// CancelInvoke. Sharing the constants keeps the registered name and the scheduled name the same.
constexpr const char* SHOW_TRICK_BEFORE_FLIP = "ShowTrickBeforeFlip";
constexpr const char* HIDE_CURRENT_TRICK = "HideCurrentTrick";
constexpr const char* HIDE_PREVIOUS_TRICK = "HidePreviousTrick";
// The tutorial tasks whose progress reads as a percentage.
constexpr int TASK_NAVIGATE = 1;
constexpr int TASK_SLIDES = 6;
// Upper bound on the stage marks that UpdateBoostStage switches, whatever the size of m_stages.
constexpr int BOOST_STAGES = 3;
// The HUD layout's width in its own units, for the safe-area shift.
constexpr float LAYOUT_WIDTH = 36.0f;

std::string Text(const char* aKey)
{
    return engine::Localization::Instance().Get(aKey);
}
} // namespace

// The description is built on the first call and shared from then on. The three registered methods
// are the timed steps of the trick lines, so each must stay listed here under the constant it is
// scheduled with.
const engine::ClassInfo& SnowboardScoringHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardScoringHUD, engine::Component>("SnowboardScoringHUD")
            .Field("m_messageManager", &SnowboardScoringHUD::m_messageManager)
            .Field("m_TimegateMessageManager", &SnowboardScoringHUD::m_TimegateMessageManager)
            .Method(SHOW_TRICK_BEFORE_FLIP, &SnowboardScoringHUD::ShowTrickBeforeFlip)
            .Method(HIDE_CURRENT_TRICK, &SnowboardScoringHUD::HideCurrentTrick)
            .Method(HIDE_PREVIOUS_TRICK, &SnowboardScoringHUD::HidePreviousTrick)
            .Build();
    return info;
}

SnowboardScoringHUD::~SnowboardScoringHUD()
{
    // The controller outlives the display; its events must not call into it afterwards.
    SetController(nullptr);
}

// These two events are static and not tied to a player, so they follow the enabled state of the
// component rather than the controller. Each Add here needs its matching Remove in OnDisable.
void SnowboardScoringHUD::OnEnable()
{
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Add(this, &SnowboardScoringHUD::OnSnowflakePickedUp);
    SnowboardLoopTheLoopController::OnLoopTheLoop.Add(this, &SnowboardScoringHUD::OnLoopTheLoop);
}

void SnowboardScoringHUD::OnDisable()
{
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Remove(this, &SnowboardScoringHUD::OnSnowflakePickedUp);
    SnowboardLoopTheLoopController::OnLoopTheLoop.Remove(this, &SnowboardScoringHUD::OnLoopTheLoop);
}

bool SnowboardScoringHUD::IsBoardercross() const
{
    return SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross);
}

// Looks a path up below the HUD layout's root, such as "TOP/SPEED". The result is null when there
// is no SnowboardHUD, when its layout is not there yet or when the path does not exist, so callers
// test it.
engine::SceneObject* SnowboardScoringHUD::ObjectAt(const char* aPath) const
{
    const SnowboardHUD* hud = GetSceneObject().GetComponent<SnowboardHUD>();
    const engine::SceneObject* root = hud ? hud->UI_HUD_GO.Get() : nullptr;
    engine::Transform* found = root ? root->GetTransform().Find(aPath) : nullptr;
    return found ? &found->GetSceneObject() : nullptr;
}

// Finds the text component at a layout path. A missing text is logged only when a SnowboardHUD is
// present, and null is still returned, so the display keeps running without that label.
engine::KitText* SnowboardScoringHUD::TextAt(const char* aPath) const
{
    engine::SceneObject* object = ObjectAt(aPath);
    engine::KitText* text = object ? object->GetComponent<engine::KitText>() : nullptr;
    if (!text && GetSceneObject().GetComponent<SnowboardHUD>())
    {
        engine::Log::Warning(std::string("SnowboardScoringHUD: the HUD layout has no text ") + aPath);
    }
    return text;
}

// Builds the display once, from the first Update that finds the HUD layout. Several steps depend
// on earlier ones: the labels are found before they are shifted, shifted before the sliders take
// them, and the audio sources exist before their volume is set.
void SnowboardScoringHUD::Create()
{
    // Set before anything else, since Update tests it to run this method a single time.
    m_created = true;
    // A manager that is already set is kept; one is added only when the field is empty.
    if (!m_TimegateMessageManager)
    {
        m_TimegateMessageManager = GetSceneObject().AddComponent<SnowboardTimegateMessageManager>();
    }
    const bool boardercross = IsBoardercross();
    boardercrossSpeedHUD = ObjectAt("TOP/SPEED");
    boardercrossSpeedAmount = TextAt("TOP/SPEED/TOTAL_SPEED");
    boardercrossSpeedMeasure = TextAt("TOP/SPEED/SPEED_MEASURE");
    if (engine::SceneObject* score = ObjectAt("TOP/SCORE"); score && boardercross)
    {
        score->SetActive(false);
    }
    // Only the scored modes get a roller. In boardercross m_pointsRoller stays null, which is why
    // its users test it before showing points.
    if (!boardercross)
    {
        if (engine::SceneObject* speed = boardercrossSpeedHUD.Get())
        {
            speed->SetActive(false);
        }
        PointsRoller* roller = GetSceneObject().AddComponent<PointsRoller>();
        const SnowboardHUD* hud = GetSceneObject().GetComponent<SnowboardHUD>();
        engine::SceneObject* root = hud ? hud->UI_HUD_GO.Get() : nullptr;
        // The roller works from the layout's root and falls back to this object's own transform
        // when there is none.
        roller->Initialize(root ? root->GetTransform() : GetSceneObject().GetTransform());
        roller->SetCurrentCombo(0, 0);
        m_pointsRoller = roller;
    }
    m_opponentNameText = TextAt("TOP/OPPONENT/OPPONENT_NAME_TEXT");
    m_opponentScoreText = TextAt("TOP/OPPONENT/OPPONENT_SCORE_TEXT");
    m_PlayerOneText = TextAt("TOP/OPPONENT/PLAYER_ONE/PLAYER_ONE_NAME_TEXT");
    m_PlayerTwoText = TextAt("TOP/OPPONENT/PLAYER_TWO/PLAYER_TWO_NAME_TEXT");
    m_FirstPlace = TextAt("TOP/OPPONENT/FIRST_PLACE_TEXT");
    m_SecondPlace = TextAt("TOP/OPPONENT/SECOND_PLACE_TEXT");
    m_currentTrickText = TextAt("TOP/TRICKS/TRICK_CURRENT_TEXT");
    m_previousTrickText = TextAt("TOP/TRICKS/TRICK_PREVIOUS_TEXT");
    m_comboBonusText = TextAt("COMBO/COMBOBONUS_TEXT");
    m_comboMultiplierText = TextAt("COMBO/MULTIPLIER_TEXT");
    m_xMultiplierText = TextAt("COMBO/X_PIVOT/X_TEXT");
    // Must come before the sliders are built, so that each slider is handed a label already
    // standing at its shifted place.
    ShiftForSafeArea();
    m_comboBonusSlider = std::make_unique<Slider>(m_comboBonusText.Get(), true);
    m_comboMultiplierSlider = std::make_unique<Slider>(m_comboMultiplierText.Get(), true);
    m_xMultiplierSlider = std::make_unique<Slider>(m_xMultiplierText.Get(), true);
    for (Slider* slider : {m_comboBonusSlider.get(), m_comboMultiplierSlider.get(), m_xMultiplierSlider.get()})
    {
        slider->SetState(Slider::eState::None);
    }
    comboAudioSource = GetSceneObject().AddComponent<engine::AudioSource>();
    multiplierAudioSource = GetSceneObject().AddComponent<engine::AudioSource>();
    LoadClips();
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* mainPlayer = world ? world->GetMainPlayer() : nullptr;
    if (const auto* profile = mainPlayer ? dynamic_cast<SnowboardPlayerProfile*>(mainPlayer->SavedProfile()) : nullptr)
    {
        // The cast to an unsigned type lets one comparison catch both ends: a level of -1 becomes
        // a huge number, fails the test and gives full volume, just as a level past the end of the
        // table does.
        const auto level = static_cast<std::size_t>(profile->GetSfxLevel());
        profileVolume = level < SnowboardConst::LEVEL_COUNT ? SnowboardConst::SOUNDFX_FACTOR[level] : 1.0f;
    }
    for (engine::AudioSource* source : {comboAudioSource.Get(), multiplierAudioSource.Get()})
    {
        source->playOnAwake = false;
        source->volume = profileVolume;
    }
    // Both trick lines start empty, whatever text the layout holds for them.
    SetCurrentLine("");
    HidePreviousTrick();
    stagesGO = ObjectAt("TOP/SPEED/STAGES");
    for (const char* stage : {"TOP/SPEED/STAGES/STAGE_1", "TOP/SPEED/STAGES/STAGE_2", "TOP/SPEED/STAGES/STAGE_3"})
    {
        // A stage that is not found still gets its null entry, so that index 0 remains stage 1 and
        // UpdateBoostStage lights the right mark.
        m_stages.emplace_back(ObjectAt(stage));
    }
    if (!boardercross && stagesGO)
    {
        stagesGO->SetActive(false);
    }
    // No real stage equals -1, so the call that follows cannot return early. With no boost
    // multiplier yet it works out stage 0 and switches all the marks off.
    m_boostStage = -1;
    UpdateBoostStage();
    // Without a network the race labels stay empty, so the opponent label is free for
    // the tutorial's task progress.
    HideTutorialTask();
    // Runs after HideTutorialTask because both act on the opponent's name label: in a networked
    // scored game this call shows the label again, and the reverse order would leave it hidden.
    SetUpRaceLabels();
}

// The score group and the combo labels move right and the trick lines left by half the
// unsafe width, in layout units. The constants' safe area is empty, so the shift is made
// on every screen; the layout places these labels for it.
void SnowboardScoringHUD::ShiftForSafeArea() const
{
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    // Nothing moves when the safe area covers the whole width. With a screen width of 0 this also
    // returns before the division below.
    if (SnowboardConst::SAFE_AREA.width >= screenWidth)
    {
        return;
    }
    // Half of the unsafe pixels, converted to layout units. A 2000 pixel screen with a 1600 pixel
    // safe area gives 400 * 0.5 * 36 / 2000 = 3.6 units. With an empty safe area the screen width
    // cancels out and the shift is 18 on every screen.
    const float shift = (screenWidth - SnowboardConst::SAFE_AREA.width) * 0.5f * LAYOUT_WIDTH / screenWidth;
    if (engine::SceneObject* score = ObjectAt("TOP/SCORE"))
    {
        score->GetTransform().Translate({shift, 0.0f, 0.0f});
    }
    const std::pair<engine::KitText*, float> moves[] = {{m_comboBonusText.Get(), shift},
                                                        {m_comboMultiplierText.Get(), shift},
                                                        {m_xMultiplierText.Get(), shift},
                                                        {m_currentTrickText.Get(), -shift},
                                                        {m_previousTrickText.Get(), -shift}};
    for (const auto& [label, dx] : moves)
    {
        if (label)
        {
            label->GetTransform().Translate({dx, 0.0f, 0.0f});
        }
    }
}

// Fills one entry for each Clip value. A sound that is absent or fails to load leaves a null entry
// and a warning, so the indexes stay aligned and Play simply skips that sound.
void SnowboardScoringHUD::LoadClips()
{
    m_clips.assign(CLIP_COUNT, {});
    for (std::size_t index = 0; index < CLIP_COUNT; ++index)
    {
        const std::string name = CLIP_NAMES[index];
        const std::string path = SOUND_FOLDER + name;
        engine::Log::Info("path ->> " + name);
        if (engine::Resources::Exists(path))
        {
            m_clips[index] = engine::Resources::Load<engine::AudioClip>(path);
        }
        if (!m_clips[index])
        {
            engine::Log::Warning("Cannot find audio resource " + name + ".");
        }
    }
}

// Starts a clip on the given source. An index out of range, a clip that did not load or a null
// source makes it do nothing, and the name goes into m_playedSounds only when the sound was really
// started.
void SnowboardScoringHUD::Play(engine::AudioSource* aSource, std::size_t aClip)
{
    engine::AudioClip* clip = aClip < m_clips.size() ? m_clips[aClip].Get() : nullptr;
    if (!aSource || !clip)
    {
        return;
    }
    aSource->clip = clip;
    aSource->Play();
    m_playedSounds.emplace_back(CLIP_NAMES[aClip]);
}

// Moves the display from one controller to another, or to none when given null. The old
// controller's events and the old pawn's scoring events are removed first, so that repeated calls
// never leave two subscriptions behind.
void SnowboardScoringHUD::SetController(Tq_GameplayFramework::TqController* aController)
{
    if (Tq_GameplayFramework::TqController* previous = m_playerController.Get())
    {
        previous->OnPawnPosess().Remove(this, &SnowboardScoringHUD::OnPawnPosess);
        previous->OnPawnUnposess().Remove(this, &SnowboardScoringHUD::OnPawnUnposess);
    }
    UnsubscribeScoring();
    m_playerController = aController;
    if (!aController)
    {
        return;
    }
    aController->OnPawnPosess().Add(this, &SnowboardScoringHUD::OnPawnPosess);
    aController->OnPawnUnposess().Add(this, &SnowboardScoringHUD::OnPawnUnposess);
    // A controller may already have its pawn, in which case the possession event has passed.
    // Calling the handler directly picks up that pawn's scoring component at once.
    if (Tq_GameplayFramework::TqPawn* pawn = aController->Pawn())
    {
        OnPawnPosess(pawn);
    }
}

void SnowboardScoringHUD::OnControllerChanged(Tq_GameplayFramework::TqController* aController)
{
    SetController(aController);
}

// Drops the previous pawn's scoring events before taking the new ones, so a possession that
// follows another without an unpossess in between does not subscribe twice. A pawn without a
// scoring component leaves the display unsubscribed.
void SnowboardScoringHUD::OnPawnPosess(Tq_GameplayFramework::TqPawn* aPawn)
{
    UnsubscribeScoring();
    if (SnowboardScoringComponent* scoring = aPawn ? aPawn->GetComponent<SnowboardScoringComponent>() : nullptr)
    {
        SubscribeScoring(*scoring);
    }
}

void SnowboardScoringHUD::OnPawnUnposess(Tq_GameplayFramework::TqPawn* /*aPawn*/)
{
    UnsubscribeScoring();
}

// Connects the eight scoring events and keeps the multiplier that suits the mode. The list has to
// match the one in UnsubscribeScoring, or a handler would stay connected to a pawn the player has
// left.
void SnowboardScoringHUD::SubscribeScoring(SnowboardScoringComponent& aScoring)
{
    aScoring.OnTrickLanded().Add(this, &SnowboardScoringHUD::OnTrickLanded);
    aScoring.OnTrickConsumed().Add(this, &SnowboardScoringHUD::OnTrickConsumed);
    aScoring.OnTrickChanged().Add(this, &SnowboardScoringHUD::OnTrickChanged);
    aScoring.OnSpecialTrick().Add(this, &SnowboardScoringHUD::OnSpecialTrick);
    aScoring.OnPointsLost().Add(this, &SnowboardScoringHUD::OnPointsLost);
    aScoring.OnBalanceLost().Add(this, &SnowboardScoringHUD::OnBalanceLost);
    aScoring.OnTrickUpdate().Add(this, &SnowboardScoringHUD::OnTrickUpdate);
    aScoring.OnTrickReset().Add(this, &SnowboardScoringHUD::OnTrickReset);
    m_scoring = &aScoring;
    // Just one of the two multiplier pointers is set, and other methods read a null one as "not
    // this mode". So the snowflake and loop handlers work out 0 points in boardercross, and the
    // boost stage does not move in the scored modes.
    if (IsBoardercross())
    {
        m_speedBoostMultiplier = &aScoring.SpeedBoostMultiplier();
    }
    else
    {
        m_scoringMultiplier = &aScoring.ScoringMultiplier();
    }
}

// Can be called at any time, also when nothing is subscribed. The component may already be gone,
// in which case there are no events to remove.
void SnowboardScoringHUD::UnsubscribeScoring()
{
    if (SnowboardScoringComponent* scoring = m_scoring.Get())
    {
        scoring->OnTrickLanded().Remove(this, &SnowboardScoringHUD::OnTrickLanded);
        scoring->OnTrickConsumed().Remove(this, &SnowboardScoringHUD::OnTrickConsumed);
        scoring->OnTrickChanged().Remove(this, &SnowboardScoringHUD::OnTrickChanged);
        scoring->OnSpecialTrick().Remove(this, &SnowboardScoringHUD::OnSpecialTrick);
        scoring->OnPointsLost().Remove(this, &SnowboardScoringHUD::OnPointsLost);
        scoring->OnBalanceLost().Remove(this, &SnowboardScoringHUD::OnBalanceLost);
        scoring->OnTrickUpdate().Remove(this, &SnowboardScoringHUD::OnTrickUpdate);
        scoring->OnTrickReset().Remove(this, &SnowboardScoringHUD::OnTrickReset);
    }
    // The multipliers were obtained from the component, so their pointers are cleared together
    // with it, even when it no longer exists.
    m_scoring = nullptr;
    m_scoringMultiplier = nullptr;
    m_speedBoostMultiplier = nullptr;
}

// The order within a frame matters: the display is created first, then the controller is brought
// up to date, and only then are the parts that read the player's state and multipliers stepped.
void SnowboardScoringHUD::Update()
{
    const auto* hud = GetSceneObject().GetComponent<SnowboardHUD>();
    if (!m_created)
    {
        // The layout may appear some frames after this component, so the whole update is put off
        // until it does.
        if (!hud || !hud->UI_HUD_GO)
        {
            return;
        }
        Create();
    }
    // The controller is compared each frame, so a change in the HUD is noticed here without any
    // event. This is also how the first controller is taken.
    if (hud && hud->Controller() != m_playerController.Get())
    {
        OnControllerChanged(hud->Controller());
    }
    if (PointsRoller* roller = m_pointsRoller.Get())
    {
        roller->UpdatePoints();
    }
    UpdateMultiplier();
    UpdateForcedMessage();
    if (IsBoardercross())
    {
        UpdateBoostStage();
    }
    if (const auto* world = Tq_GameplayFramework::TqWorldInfo::Instance(); world && world->HasNetworkConnected())
    {
        UpdateRaceInfo();
    }
    for (engine::AudioSource* source : {comboAudioSource.Get(), multiplierAudioSource.Get()})
    {
        if (source)
        {
            // The volume is written again each frame, so a later change to profileVolume reaches
            // both sources without further calls.
            source->volume = profileVolume;
        }
    }
}

SnowboardPlayerState* SnowboardScoringHUD::PlayerState() const
{
    const Tq_GameplayFramework::TqController* controller = m_playerController.Get();
    return controller ? m_playerStateCast(controller->PlayerState()) : nullptr;
}

// Reads the score from the controller's player state. Without a controller or without a state it
// logs an error and returns 0, so callers get a number in either case.
std::int64_t SnowboardScoringHUD::TotalPoints() const
{
    const Tq_GameplayFramework::TqController* controller = m_playerController.Get();
    const Tq_GameplayFramework::TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
    if (!state)
    {
        engine::Log::Error("Null player controller!");
        return 0;
    }
    return state->Score;
}

// Goes through the parent HUD's controller to its current pawn, not through the subscribed
// m_scoring, so it does not depend on the display having been created or subscribed.
SnowboardScoringComponent* SnowboardScoringHUD::Scoring() const
{
    const auto* hud = GetSceneObject().GetComponentInParent<Tq_GameplayFramework::TqHUD>();
    const Tq_GameplayFramework::TqController* controller = hud ? hud->Controller() : nullptr;
    const Tq_GameplayFramework::TqPawn* pawn = controller ? controller->Pawn() : nullptr;
    return pawn ? pawn->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
}

SnowboardSpeedBoostMultiplier* SnowboardScoringHUD::SpeedBoost() const
{
    SnowboardScoringComponent* scoring = Scoring();
    return scoring ? &scoring->SpeedBoostMultiplier() : nullptr;
}

PointsRoller* SnowboardScoringHUD::Roller() const
{
    return m_pointsRoller.Get();
}

// The flag is set even when there is no roller, while the roller itself is only reset when it
// exists.
void SnowboardScoringHUD::ClearPointsRoller()
{
    m_pointsRollerCleared = true;
    if (PointsRoller* roller = m_pointsRoller.Get())
    {
        // The run scores nothing: a roll under way must not carry points into the total.
        roller->SetCurrentCombo(0, 0);
    }
}

// Makes the speed group visible again and remembers the request, which is recorded even when the
// group was not found or has not been looked up yet.
void SnowboardScoringHUD::ShowBoardercrossSpeedHUD()
{
    m_boardercrossSpeedShown = true;
    if (engine::SceneObject* speed = boardercrossSpeedHUD.Get())
    {
        speed->SetActive(true);
    }
}

void SnowboardScoringHUD::QueueMessage(SnowboardScoringMessage aMessage)
{
    // The manager is given the message before it is moved into m_messages; in the reverse order
    // the manager would receive an emptied one. The list is filled even without a manager.
    if (SnowboardScoringMessageManager* manager = m_messageManager.Get())
    {
        manager->QueueMessage(aMessage);
    }
    m_messages.push_back(std::move(aMessage));
}

SnowboardTimegateMessageManager* SnowboardScoringHUD::TimegateMessageManager() const
{
    return m_TimegateMessageManager.Get();
}

void SnowboardScoringHUD::QueueTimegateMessage(SnowboardTimegateMessage aMessage)
{
    // Same order as in QueueMessage: the manager's turn comes before the move into the list.
    if (SnowboardTimegateMessageManager* manager = m_TimegateMessageManager.Get())
    {
        manager->QueueMessage(aMessage);
    }
    m_timegateMessages.push_back(std::move(aMessage));
}

// Shortcut for the event messages, which all use the pop and shake effect.
void SnowboardScoringHUD::QueueEvent(const std::string& aText, SnowboardScoringMessage::eMessageType aType,
                                     std::int64_t aPoints)
{
    QueueMessage(SnowboardScoringMessage(aText, aType, aPoints, Effect::pop_and_shake));
}

// --- Trick names -------------------------------------------------------------------

void SnowboardScoringHUD::SetCurrentLine(std::string aText)
{
    m_currentTrick = std::move(aText);
    if (engine::KitText* text = m_currentTrickText.Get())
    {
        text->SetText(m_currentTrick);
    }
}

// Moves a name to the previous line and restarts its timer. An empty name is ignored, so the
// previous line keeps what it shows.
void SnowboardScoringHUD::SendToPreviousLine(const std::string& aText)
{
    if (aText.empty())
    {
        return;
    }
    m_previousTrick = aText;
    if (engine::KitText* text = m_previousTrickText.Get())
    {
        text->SetText(m_previousTrick);
    }
    // The pending hide is cancelled first; otherwise the timer of an older name would clear this
    // one too early.
    CancelInvoke(HIDE_PREVIOUS_TRICK);
    Invoke(HIDE_PREVIOUS_TRICK, SHOW_TRICK_TIME);
}

void SnowboardScoringHUD::ScheduleHideCurrent()
{
    CancelInvoke(HIDE_CURRENT_TRICK);
    Invoke(HIDE_CURRENT_TRICK, SHOW_TRICK_TIME);
}

// Finds what changed in the trick since the last event and updates the two name lines accordingly.
// One change is handled per event, in the order flip, spin, grab, grind, and afterwards all the
// current values are remembered.
void SnowboardScoringHUD::OnTrickChanged(SnowboardScoringTrickRef aTrick)
{
    if (!aTrick)
    {
        return;
    }
    const SnowboardScoringTrick& trick = *aTrick;
    // A new trick starts from nothing, so its first grab, spin, flip or grind counts as a change
    // even when it equals that of the trick before.
    if (trick.MyUID() != m_prevUID)
    {
        m_prevGrab = SnowboardGrabTrick::eGrabType::None;
        m_prevGrind = SnowboardGrindTrick::eGrindType::None;
        m_prevSpin = 0;
        m_prevFlips = 0;
        m_beforeFlipTrickName.clear();
    }
    eTrickNameDifference difference = eTrickNameDifference::none;
    if (trick.FlipCount() != m_prevFlips)
    {
        difference = eTrickNameDifference::flip;
    }
    else if (trick.HalfSpinCount() != m_prevSpin)
    {
        difference = eTrickNameDifference::spin;
    }
    else if (trick.CurrentGrab() != m_prevGrab && trick.CurrentGrab() != SnowboardGrabTrick::eGrabType::None)
    {
        difference = eTrickNameDifference::grab;
    }
    else if (trick.CurrentGrind() != m_prevGrind)
    {
        difference = eTrickNameDifference::grind;
    }
    switch (difference)
    {
        // A new grab pushes the old name to the previous line, preferably in the form without its
        // spin, and then goes on into the spin case to show its own name.
        case eTrickNameDifference::grab:
            if (!m_currentTrick.empty())
            {
                SendToPreviousLine(noSpinGrabName.empty() ? m_currentTrick : noSpinGrabName);
            }
            [[fallthrough]];
        case eTrickNameDifference::spin:
            noSpinGrabName = trick.GetGrabName(false);
            // While a flip name is on screen, the new grab or spin name waits in
            // m_beforeFlipTrickName, and ShowTrickBeforeFlip puts it on the line later. Otherwise
            // it is shown at once.
            if (m_isShowingFlip)
            {
                m_beforeFlipTrickName = trick.GetGrabName(true);
            }
            else
            {
                SetCurrentLine(trick.GetGrabName(true));
            }
            break;
        // The flip name takes the current line straight away, and the grab name is set aside to
        // return after SHOW_BACKFLIP_TIME. A further flip cancels the pending return and starts
        // the wait again. With no grab name there is nothing to return to.
        case eTrickNameDifference::flip:
            SetCurrentLine(trick.GetFlipName());
            m_beforeFlipTrickName = trick.GetGrabName(true);
            CancelInvoke(SHOW_TRICK_BEFORE_FLIP);
            if (!m_beforeFlipTrickName.empty())
            {
                m_isShowingFlip = true;
                Invoke(SHOW_TRICK_BEFORE_FLIP, SHOW_BACKFLIP_TIME);
            }
            break;
        case eTrickNameDifference::grind:
            SendToPreviousLine(m_currentTrick);
            SetCurrentLine(trick.GetGrindName());
            break;
        case eTrickNameDifference::none:
            break;
    }
    // Any shown change gives the current line its full time again. An event without a change
    // leaves the running timer alone.
    if (difference != eTrickNameDifference::none)
    {
        ScheduleHideCurrent();
    }
    m_prevUID = trick.MyUID();
    m_prevFlips = trick.FlipCount();
    m_prevSpin = trick.HalfSpinCount();
    m_prevGrab = trick.CurrentGrab();
    m_prevGrind = trick.CurrentGrind();
}

// Ends the flip display: the flip name moves to the previous line and the name set aside, with any
// spin or grab added meanwhile, takes the current line with a fresh timer.
void SnowboardScoringHUD::ShowTrickBeforeFlip()
{
    CancelInvoke(SHOW_TRICK_BEFORE_FLIP);
    m_isShowingFlip = false;
    SendToPreviousLine(m_currentTrick);
    SetCurrentLine(m_beforeFlipTrickName);
    ScheduleHideCurrent();
}

// A name that times out is not dropped but moves to the previous line, where it stays for another
// SHOW_TRICK_TIME unless a newer name replaces it.
void SnowboardScoringHUD::HideCurrentTrick()
{
    if (!m_currentTrick.empty())
    {
        SendToPreviousLine(m_currentTrick);
    }
    SetCurrentLine("");
}

void SnowboardScoringHUD::HidePreviousTrick()
{
    m_previousTrick.clear();
    if (engine::KitText* text = m_previousTrickText.Get())
    {
        text->SetText("");
    }
}

// Cancels the three timed steps before clearing the lines. A step left pending could bring back a
// name of the trick that was just lost or reset.
void SnowboardScoringHUD::ClearTrickNames()
{
    CancelInvoke(SHOW_TRICK_BEFORE_FLIP);
    CancelInvoke(HIDE_CURRENT_TRICK);
    CancelInvoke(HIDE_PREVIOUS_TRICK);
    m_isShowingFlip = false;
    noSpinGrabName.clear();
    SetCurrentLine("");
    HidePreviousTrick();
}

// --- Points and messages -----------------------------------------------------------

void SnowboardScoringHUD::ShowRoll(std::int64_t aPoints, std::int64_t aTotal, bool aRoll)
{
    PointsRoller* roller = m_pointsRoller.Get();
    if (!roller)
    {
        return;
    }
    roller->SetCurrentCombo(aPoints, aTotal);
    if (aRoll)
    {
        roller->Roll();
    }
}

void SnowboardScoringHUD::OnTrickLanded(SnowboardScoringTrickRef /*aTrick*/)
{
    // The spin-free name belongs to the trick that has landed. Once it is cleared, the next grab
    // sends the whole current line to the previous one instead.
    noSpinGrabName.clear();
}

void SnowboardScoringHUD::OnTrickUpdate(SnowboardScoringTrickRef aTrick)
{
    if (IsBoardercross() || !aTrick)
    {
        return;
    }
    // After a time-out no trick is banked: its points are not offered on the cleared score.
    const SnowboardPlayerState* state = PlayerState();
    if (state && state->PlayerFinishState() == Tq_GameplayFramework::TqPlayerState::eFinishState::TIME_OUT)
    {
        return;
    }
    // The points of a trick still in progress are shown beside the unchanged score and do not
    // roll. A trick worth nothing so far leaves the roller as it is.
    const std::int64_t points = aTrick->GetPoints();
    if (points > 0 && m_pointsRoller)
    {
        ShowRoll(points, TotalPoints(), false);
    }
}

void SnowboardScoringHUD::OnTrickConsumed(SnowboardScoringTrickRef aTrick)
{
    if (IsBoardercross() || !aTrick)
    {
        return;
    }
    if (m_scoringMultiplier && m_scoringMultiplier->UIMultiplier() > 1 &&
        Tq_GameplayFramework::TqQualitySettings::UIAnimationActive())
    {
        PlayMultiplierClip("X_CONSUME");
    }
    const std::int64_t points = aTrick->GetPoints();
    // The trick's points are taken off the score so that combo and total add up to it: with a
    // score of 5000 and a trick of 300 the roller gets 300 and 4700, and rolls to 5000.
    ShowRoll(points, TotalPoints() - points, true);
    const std::string praise = aTrick->GetPointsMessage();
    if (!praise.empty() && aTrick->CanTrickConsumedBeDisplayed())
    {
        // Messages that rank below balance are cleared before the praise is queued, so it does not
        // wait behind them.
        if (SnowboardScoringMessageManager* manager = m_messageManager.Get())
        {
            manager->ClearMessagesLowerThanType(Type::balance);
        }
        QueueEvent(praise, Type::trick_completed, points);
        if (points > 0)
        {
            Play(comboAudioSource.Get(), COMBO);
        }
    }
}

void SnowboardScoringHUD::OnSpecialTrick(SnowboardScoringTrickRef aTrick, SnowboardScoringActiveSpecialTrick aSpecial)
{
    if (IsBoardercross() || !aTrick)
    {
        return;
    }
    const SnowboardScoringSpecialTrick& definition =
        SnowboardScoringSpecialTrickManager::GetSpecialTrick(aSpecial.Type);
    std::string text =
        SnowboardScoringTrick::GetCountToName(aSpecial.Count) + engine::Localization::Instance().Get(definition.Name);
    // Half spins are shown in degrees: a count of 3 adds " 540" to the name.
    if (definition.DisplayProperty == SnowboardScoringSpecialTrick::eDisplayProperty::showSpin)
    {
        text += " " + std::to_string(aTrick->HalfSpinCount() * 180);
    }
    // Works out the points for the message only; neither the score nor the roller is changed here.
    // A count factor of 2, 500 points, a multiplier of 1.5 and a penalty of 0.25 give 2 * 500 *
    // 1.5 * 0.75 = 1125. The cast then drops any fraction.
    const float points = static_cast<float>(SnowboardScoringTrick::GetSpecialTrickTimesMultiplicator(aSpecial.Count)) *
                         static_cast<float>(definition.Points()) * aTrick->PointsMultiplier() *
                         (1.0f - aTrick->DistancePenalty());
    QueueEvent(text, Type::special_trick, static_cast<std::int64_t>(points));
}

// In boardercross only the sound and the clearing of the names remain. In the scored modes the
// combo goes back to 0 beside the current score, and lower-ranking messages make way for this one.
void SnowboardScoringHUD::OnPointsLost(std::int64_t aPointsLost)
{
    if (!IsBoardercross())
    {
        ShowRoll(0, TotalPoints(), false);
        if (SnowboardScoringMessageManager* manager = m_messageManager.Get())
        {
            manager->ClearMessagesLowerThanType(Type::points_lost);
        }
        QueueEvent(Text("ingame_msg_PointsLost"), Type::points_lost, aPointsLost);
    }
    Play(comboAudioSource.Get(), POINTS_LOST);
    ClearTrickNames();
}

// Unlike a loss of points this shows its message in boardercross too. It leaves the roller alone
// and queues the message with 0 points.
void SnowboardScoringHUD::OnBalanceLost(std::int64_t /*aPointsLost*/)
{
    engine::Log::Info("OnBalanceLost");
    if (SnowboardScoringMessageManager* manager = m_messageManager.Get())
    {
        manager->ClearMessagesLowerThanType(Type::balance_lost);
    }
    QueueEvent(Text("ingame_msg_balancelost"), Type::balance_lost, 0);
    Play(comboAudioSource.Get(), BALANCE_LOST);
    ClearTrickNames();
}

void SnowboardScoringHUD::OnTrickReset(SnowboardScoringTrickRef /*aTrick*/)
{
    ClearTrickNames();
    if (m_pointsRoller)
    {
        ShowRoll(0, TotalPoints(), false);
    }
    if (SnowboardScoringMessageManager* manager = m_messageManager.Get())
    {
        manager->ClearAllMessages();
    }
}

// --- Snowflakes, loops and the boost stage --------------------------------------------

// These points reach the score only here: the player state banks trick points alone,
// and the run's cap on trick points does not apply to them. Boardercross scores by time,
// so there they only count and show.
void SnowboardScoringHUD::AddPickupPoints(std::int64_t aPoints)
{
    if (aPoints == 0)
    {
        return;
    }
    // The score is raised before the roller is set, so subtracting the points gives the old total:
    // 1000 plus a pickup of 200 sends 200 and 1000 to the roller.
    if (Tq_GameplayFramework::TqPlayerState* state = PlayerState())
    {
        state->Score += aPoints;
    }
    ShowRoll(aPoints, TotalPoints() - aPoints, true);
}

// Gives each snowflake the value at its position in the table, times the current multiplier. With
// a table of 100, 150, 200 and a multiplier of 1.5, the second pickup gives 150 * 1.5 = 225. Past
// the end of the table a pickup is worth 0 points but still shows its message.
void SnowboardScoringHUD::OnSnowflakePickedUp()
{
    std::int64_t points = 0;
    const std::vector<int>& table = SnowboardScoringTrick::ScoringDefinition().SnowflakePoints;
    if (m_scoringMultiplier)
    {
        // Any snowflake restarts the multiplier's timer, including those beyond the table.
        m_scoringMultiplier->ResetTimer();
        if (snowflakePickupCount < static_cast<int>(table.size()))
        {
            points = std::llround(static_cast<float>(table[static_cast<std::size_t>(snowflakePickupCount)]) *
                                  m_scoringMultiplier->PointsMultiplier());
        }
    }
    // The player state's count stops at the size of the table, while snowflakePickupCount goes on
    // growing.
    if (snowflakePickupCount < static_cast<int>(table.size()))
    {
        if (SnowboardPlayerState* state = PlayerState())
        {
            state->SetNbSnowflakePickups(snowflakePickupCount + 1);
        }
    }
    // Raised only after the table has been read, because the count before this pickup is the
    // pickup's index.
    ++snowflakePickupCount;
    AddPickupPoints(points);
    QueueEvent(Text("ingame_msg_snowflake"), Type::pickup, points);
}

// Scores a fixed value times the multiplier and restarts the multiplier's timer. Without a scoring
// multiplier the loop is worth 0 points, yet its message and sound still come.
void SnowboardScoringHUD::OnLoopTheLoop()
{
    std::int64_t points = 0;
    if (m_scoringMultiplier)
    {
        m_scoringMultiplier->ResetTimer();
        points = std::llround(static_cast<float>(SnowboardConst::LOOP_THE_LOOP_POINTS) *
                              m_scoringMultiplier->PointsMultiplier());
    }
    AddPickupPoints(points);
    QueueEvent(Text("tricks_special_looptheloop"), Type::special_trick, points);
    if (SnowboardHUD* hud = GetSceneObject().GetComponent<SnowboardHUD>())
    {
        hud->PlayLoopSound();
    }
}

void SnowboardScoringHUD::UpdateBoostStage()
{
    // Without a boost multiplier the marks keep their last stage. Only the first call, with the
    // stage still at -1, goes on and sets them to stage 0.
    if (!m_speedBoostMultiplier && m_boostStage >= 0)
    {
        return;
    }
    const float t = m_speedBoostMultiplier ? m_speedBoostMultiplier->SpeedPointTimer() : 0.0f;
    int stage = 1;
    // A timer at or below 0 is stage 0. The later tests are strict, so a timer exactly on a
    // threshold has not passed it.
    if (t <= 0.0f)
    {
        stage = 0;
    }
    else if (t > SnowboardConst::BOARDERCROSS_BOOST_2_TIME)
    {
        stage = 3;
    }
    else if (t > SnowboardConst::BOARDERCROSS_BOOST_1_TIME)
    {
        stage = 2;
    }
    // The marks are switched only when the stage changes, not on each frame.
    if (stage == m_boostStage)
    {
        return;
    }
    m_boostStage = stage;
    for (int index = 0; index < static_cast<int>(m_stages.size()) && index < BOOST_STAGES; ++index)
    {
        if (engine::SceneObject* mark = m_stages[static_cast<std::size_t>(index)].Get())
        {
            // Only the mark of the current stage is lit, not those below it: stage 2 lights index
            // 1 alone, and stage 0 lights none.
            mark->SetActive(index + 1 == stage);
        }
    }
}

// --- Multiplier and forced message ---------------------------------------------------

std::string SnowboardScoringHUD::MultiplierLine() const
{
    if (!m_xMultiplierSlider || m_xMultiplierSlider->State() == Slider::eState::None || m_labelsHidden ||
        m_lastUIMultiplier < 2)
    {
        return "";
    }
    return std::to_string(m_lastUIMultiplier) + "X";
}

// Records the animation's name in m_lastMultiplierClip and does nothing else.
void SnowboardScoringHUD::PlayMultiplierClip(const char* aClip)
{
    m_lastMultiplierClip = aClip;
}

// Steps the three combo labels. A multiplier of 2 or more brings them in; when it is gone the
// multiplier label fades after a delay and takes the other two with it. Without a scoring
// multiplier the labels are still stepped, so a slide or fade under way can finish.
void SnowboardScoringHUD::UpdateMultiplier()
{
    if (!m_xMultiplierSlider)
    {
        return;
    }
    if (m_scoringMultiplier)
    {
        const int multiplier = m_scoringMultiplier->UIMultiplier();
        if (multiplier >= 2)
        {
            // A bonus is running, so any wait for the fade is called off. The value 0 means that
            // no wait has started.
            m_lastNoBonusTimeMult = 0.0f;
            if (engine::KitText* text = m_xMultiplierText.Get())
            {
                text->SetText(std::to_string(multiplier) + "X");
            }
            m_xShaking = m_scoringMultiplier->GetNormalizedTimeBeforeReduction() <
                         SnowboardScoringMultiplier::NORMALIZED_TIME_TO_SHAKE;
            const bool animate = Tq_GameplayFramework::TqQualitySettings::UIAnimationActive() && !m_labelsHidden;
            // Sound and clip mark a change only while the labels can be seen and animations are
            // on. The number is remembered either way, so an old change is not announced later.
            if (multiplier != m_lastUIMultiplier && animate)
            {
                const bool rise = multiplier > m_lastUIMultiplier;
                Play(multiplierAudioSource.Get(), rise ? MULTIPLIER_GAIN : MULTIPLIER_LOST);
                PlayMultiplierClip(rise ? "X_UP" : "X_DOWN");
            }
            m_lastUIMultiplier = multiplier;
            for (Slider* slider : {m_comboMultiplierSlider.get(), m_comboBonusSlider.get(), m_xMultiplierSlider.get()})
            {
                // Only parked labels are started. One that is sliding, active or still fading is
                // left to its current state.
                if (slider->State() == Slider::eState::None)
                {
                    slider->SetState(Slider::eState::SlidingIn);
                }
            }
        }
        else if (m_comboMultiplierSlider->State() == Slider::eState::Active)
        {
            const float now = engine::Time::GameTime();
            // The first frame without a bonus only notes the time. The fade starts once more than
            // LAST_NO_BONUS_TIME_DELAY has passed, so a multiplier that returns sooner keeps its
            // labels in place.
            if (m_lastNoBonusTimeMult == 0.0f)
            {
                m_lastNoBonusTimeMult = now;
            }
            else if (now - m_lastNoBonusTimeMult > LAST_NO_BONUS_TIME_DELAY)
            {
                m_lastNoBonusTimeMult = 0.0f;
                // Back to 0, so that the next bonus counts as a rise even when it has the same
                // number as the last one.
                m_lastUIMultiplier = 0;
                m_comboMultiplierSlider->SetState(Slider::eState::Fade);
            }
        }
    }
    // The bonus and X labels follow the multiplier label: once it has left Active they fade as
    // well. The lost sound plays once, because the bonus label is no longer Active on the next
    // frame.
    if (m_comboMultiplierSlider->State() != Slider::eState::Active)
    {
        if (m_comboBonusSlider->State() == Slider::eState::Active)
        {
            m_comboBonusSlider->SetState(Slider::eState::Fade);
            Play(multiplierAudioSource.Get(), MULTIPLIER_LOST);
        }
        if (m_xMultiplierSlider->State() == Slider::eState::Active)
        {
            m_xMultiplierSlider->SetState(Slider::eState::Fade);
        }
    }
    // The labels are stepped after the checks above, which therefore see the states as the
    // previous frame left them, plus any change made in this one.
    m_comboBonusSlider->Update();
    m_comboMultiplierSlider->Update();
    m_xMultiplierSlider->Update();
}

// An unchanged forced message is not given again: the queue would take it as new.
void SnowboardScoringHUD::SetForcedMessage(const char* aKey, SnowboardScoringMessage::eMessageType aType)
{
    SnowboardScoringMessageManager* manager = m_messageManager.Get();
    const std::optional<SnowboardScoringMessage>& forced = manager->ForcedMessage();
    if (!aKey)
    {
        if (forced)
        {
            manager->SetForcedMessage(std::nullopt);
        }
        return;
    }
    std::string text = Text(aKey);
    // The comparison is made on type and localized text, not on the key.
    if (forced && forced->Type() == aType && forced->Messages().front() == text)
    {
        return;
    }
    manager->SetForcedMessage(SnowboardScoringMessage(std::move(text), aType, 0, Effect::none));
}

// Chooses the lasting message for the frame. The end of the run comes first, then the balance
// message while grinding. Without a manager or a player state the message stays as it was.
void SnowboardScoringHUD::UpdateForcedMessage()
{
    using Finish = Tq_GameplayFramework::TqPlayerState::eFinishState;
    SnowboardScoringMessageManager* manager = m_messageManager.Get();
    const Tq_GameplayFramework::TqPlayerState* state = PlayerState();
    if (!manager || !state)
    {
        return;
    }
    const Finish finish = state->PlayerFinishState();
    const auto* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* gameState = game ? game->GameState() : nullptr;
    const char* key = nullptr;
    Type type = Type::none;
    // The finish state and the waiting flag together decide: a finished player who is not waiting
    // sees the time-up or completed text, one who is waiting sees the waiting text until the game
    // is over. When there is no game state the game counts as not over.
    if (finish == Finish::TIME_OUT && !state->isWaitingForOpponent)
    {
        key = "ingame_msg_TimeUp";
        type = Type::timeup;
    }
    else if (finish == Finish::LEVEL_COMPLETE && !state->isWaitingForOpponent)
    {
        key = "ingame_msg_LevelCompleted";
        type = Type::levelCompleted;
    }
    else if (finish != Finish::NONE && state->isWaitingForOpponent && !(gameState && gameState->GameOver))
    {
        key = "ingame_msg_WaitForOpponent";
        type = Type::waiting_for_opponent;
    }
    if (key)
    {
        SetForcedMessage(key, type);
        // An end message takes the combo labels off the screen. The flag also silences the
        // multiplier sounds and empties MultiplierLine.
        m_labelsHidden = true;
        for (engine::KitText* label : {m_comboBonusText.Get(), m_comboMultiplierText.Get(), m_xMultiplierText.Get()})
        {
            if (label)
            {
                label->Hide(true);
            }
        }
        return;
    }
    const Tq_GameplayFramework::TqController* controller = m_playerController.Get();
    const SnowboardPawn* rider = controller ? m_riderCast(controller->Pawn()) : nullptr;
    // With no rider to ask, the current message is left standing rather than cleared.
    if (!rider)
    {
        return;
    }
    const bool grinding = rider->PawnMode() == eSnowboardPawnMode::Grinding;
    // A null key takes the balance message down as soon as the grind ends.
    SetForcedMessage(grinding ? "ingame_msg_Balance" : nullptr, Type::balance);
}

// --- Networked race ---------------------------------------------------------------

namespace
{
void SetLabel(engine::KitText* aLabel, const std::string& aText)
{
    if (aLabel)
    {
        aLabel->SetText(aText);
    }
}

// Disables the mesh of each label and leaves its text and its hidden flag untouched. RaceLabel
// therefore has to test for both ways of being invisible.
void SwitchOff(std::initializer_list<engine::KitText*> aLabels)
{
    for (engine::KitText* label : aLabels)
    {
        engine::KitTextMesh* mesh = label ? label->GetComponent<engine::KitTextMesh>() : nullptr;
        if (mesh)
        {
            mesh->SetEnabled(false);
        }
    }
}
} // namespace

// The opponent's name label also carries the tutorial's task progress, so it is hidden
// (by the tutorial's own hide) rather than switched off.
void SnowboardScoringHUD::SetUpRaceLabels()
{
    for (engine::KitText* label : {m_opponentScoreText.Get(), m_PlayerTwoText.Get(), m_PlayerOneText.Get()})
    {
        SetLabel(label, "");
    }
    const auto* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const bool boardercross = IsBoardercross();
    if (world && world->HasNetworkConnected())
    {
        // The networked boardercross race uses the place and player name labels. The score label
        // is switched off, and the names stay empty until UpdateRaceInfo finds the racers.
        if (boardercross)
        {
            SwitchOff({m_opponentScoreText.Get()});
            if (engine::KitText* name = m_opponentNameText.Get())
            {
                name->Hide(true);
            }
            SetLabel(m_FirstPlace.Get(), Text("ingame_multiplayer_FirstPlace"));
            SetLabel(m_SecondPlace.Get(), Text("ingame_multiplayer_SecondPlace"));
            return;
        }
        SetLabel(m_FirstPlace.Get(), "");
        SetLabel(m_SecondPlace.Get(), "");
        // A networked scored game is the other way round: the opponent's name and score are used,
        // and the place and player labels are switched off.
        SwitchOff({m_PlayerOneText.Get(), m_PlayerTwoText.Get(), m_FirstPlace.Get(), m_SecondPlace.Get()});
        if (engine::KitText* name = m_opponentNameText.Get())
        {
            name->Hide(false);
        }
        return;
    }
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    // Only a game for a single player goes on to switch off the race labels; the opponent's name
    // label is left out there for the tutorial.
    if (!game || game->IsMultiplayerGame())
    {
        return;
    }
    SetLabel(m_FirstPlace.Get(), "");
    SetLabel(m_SecondPlace.Get(), "");
    SwitchOff({m_opponentScoreText.Get(), m_PlayerOneText.Get(), m_PlayerTwoText.Get(), m_FirstPlace.Get(),
               m_SecondPlace.Get()});
}

// Keeps the race labels current while a network is connected. Boardercross names are filled in as
// soon as the racers are known, while scores and places wait for the match to run.
void SnowboardScoringHUD::UpdateRaceInfo()
{
    const auto* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    if (!state)
    {
        return;
    }
    const bool boardercross = IsBoardercross();
    // Gives null for a place in the list that is not filled or that holds another kind of player
    // state, so a race with one racer so far is no special case.
    const auto racer = [state](std::size_t aIndex) -> SnowboardPlayerState* {
        return aIndex < state->PlayerStates.size()
                   ? dynamic_cast<SnowboardPlayerState*>(state->PlayerStates[aIndex].Get())
                   : nullptr;
    };
    const auto nameOf = [](const Tq_GameplayFramework::TqPlayerState* aState) {
        return aState && aState->PlayerInfo ? aState->PlayerInfo->GetName() : std::string();
    };
    if (boardercross)
    {
        // Each racer is taken once and then kept, so the labels keep their meaning even if the
        // order of the list changes.
        if (!PlayerOneState && racer(0))
        {
            PlayerOneState = racer(0);
            SetLabel(m_PlayerOneText.Get(), nameOf(racer(0)));
        }
        if (!PlayerTwoState && racer(1))
        {
            PlayerTwoState = racer(1);
            SetLabel(m_PlayerTwoText.Get(), nameOf(racer(1)));
        }
    }
    // Nothing below runs before the match has fully started or after it is over, so the last
    // scores and places stay on screen at the end.
    if (!state->MatchInProgress || !state->AllPlayersReady || !state->GameStartUnlock || state->GameOver)
    {
        return;
    }
    if (!boardercross)
    {
        for (const engine::Ref<Tq_GameplayFramework::TqPlayerState>& other : state->PlayerStates)
        {
            const Tq_GameplayFramework::TqPlayerState* opponent = other.Get();
            // The opponent is recognised by being remote; the local player's own entry is passed
            // over.
            if (opponent && opponent->PlayerInfo && opponent->PlayerInfo->IsRemote())
            {
                SetLabel(m_opponentScoreText.Get(), Utils::FormatN0(opponent->Score));
                SetLabel(m_opponentNameText.Get(), nameOf(opponent));
            }
        }
        return;
    }
    const SnowboardPlayerState* one = PlayerOneState.Get();
    const SnowboardPlayerState* two = PlayerTwoState.Get();
    if (!one || !two)
    {
        return;
    }
    // The racer with the larger HighestPosition leads: with 120 against 100, player one moves from
    // second to first. Both tests are strict, so a tie keeps the places, and the clip names are
    // recorded only when the places really change.
    if (PlayerOnePlace == ePlayerPlaceState::SECOND && two->HighestPosition < one->HighestPosition)
    {
        PlayerOnePlace = ePlayerPlaceState::FIRST;
        PlayerTwoPlace = ePlayerPlaceState::SECOND;
        m_racerSwapClips = "SwapUp/SwapDown";
    }
    else if (PlayerOnePlace == ePlayerPlaceState::FIRST && one->HighestPosition < two->HighestPosition)
    {
        PlayerOnePlace = ePlayerPlaceState::SECOND;
        PlayerTwoPlace = ePlayerPlaceState::FIRST;
        m_racerSwapClips = "SwapDown/SwapUp";
    }
}

// Returns what a label shows, or nothing when it is missing, hidden or has its mesh switched off.
// A visible label without text gives an empty string, which is a different answer.
std::optional<std::string> SnowboardScoringHUD::RaceLabel(eRaceLabel aLabel) const
{
    // The enum value is used as the index, so this order has to follow that of eRaceLabel.
    const engine::KitText* labels[] = {m_opponentScoreText.Get(), m_opponentNameText.Get(), m_PlayerOneText.Get(),
                                       m_PlayerTwoText.Get(),     m_FirstPlace.Get(),       m_SecondPlace.Get()};
    const engine::KitText* label = labels[static_cast<std::size_t>(aLabel)];
    const engine::KitTextMesh* mesh = label ? label->GetComponent<engine::KitTextMesh>() : nullptr;
    if (!label || label->IsHidden() || (mesh && !mesh->IsEnabled()))
    {
        return std::nullopt;
    }
    return label->Text();
}

// --- Tutorial ---------------------------------------------------------------------------

void SnowboardScoringHUD::TutorialUpdateTask(int aState, int currentValue, int maxValue)
{
    std::string text = Text("tutorialv2_hud_task_progress");
    if (aState == TASK_SLIDES || aState == TASK_NAVIGATE)
    {
        text += std::to_string(std::min(currentValue, maxValue)) + "%";
    }
    else
    {
        text += std::to_string(currentValue) + "/" + std::to_string(maxValue);
    }
    m_tutorialTask = text;
    if (engine::KitText* label = m_opponentNameText.Get())
    {
        label->Hide(false);
        label->SetText(text);
    }
}

// Hides the shared label as well as forgetting the task, so an opponent's name on it would
// disappear too.
void SnowboardScoringHUD::HideTutorialTask()
{
    m_tutorialTask.clear();
    if (engine::KitText* label = m_opponentNameText.Get())
    {
        label->Hide(true);
    }
}
