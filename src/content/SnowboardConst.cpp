/*
 * Implements the parts of the constants class that need the running game: layout sizes, input
 * mode, links, bundle experience, sound fades, the unlocking of the next track and the two layout
 * screens. The fades are routines that share fadeSoundState and write GLOBAL_SFX_VOLUME, so
 * starting one ends the other. Unlocking reads the content database and the profile, then leaves
 * its result with the track selection helper for the menu. Start-up, ratios and measurement texts
 * are passed straight on to SnowboardGlobalInit.
 */
#include "content/SnowboardConst.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLevelProgress.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "input/TqInput_Old.h"
#include "platform/PluginDatabase.h"
#include "platform/TqBuildInfo.h"
#include "platform/TqEtcetera.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr const char* APP_STORE_PATH = "/velmorra2/gp/download";
constexpr const char* FACEBOOK_PATH = "/velmorra2/gp/fb";
constexpr const char* TWITTER_PATH = "/velmorra2/gp/tt";
constexpr const char* EMAIL_PATH = "/velmorra2/gp/mail";

// The experience of each bundle, in the order the ids are compared.
struct BundleAmount
{
    // The configured product is looked up by this key; its store id is not held in the table.
    IAPKeys::ProductKeys product;
    int experience;
};

constexpr BundleAmount BUNDLE_AMOUNTS[] = {
    {IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP, 10000}, {IAPKeys::ProductKeys::BUNDLE_HALL_OF_FAME_EXP, 500000},
    {IAPKeys::ProductKeys::BUNDLE_LEGEND_EXP, 225000}, {IAPKeys::ProductKeys::BUNDLE_MASTER_EXP, 75000},
    {IAPKeys::ProductKeys::BUNDLE_NOVICE_EXP, 16500},  {IAPKeys::ProductKeys::BUNDLE_POSEUR_EXP, 5000},
    {IAPKeys::ProductKeys::BUNDLE_PRO_EXP, 75000},     {IAPKeys::ProductKeys::BUNDLE_SEMI_PRO_EXP, 30000},
};

// More unlocked objectives than this on a track announce the next one.
constexpr int NEXT_LEVEL_OBJECTIVES_NEEDED = 3;
// The fades move this share of the remaining way per fixed step of time.
constexpr float FADE_RATE_PER_FIXED_STEP = 3.0f;
// A hundred steps per unit, which gives the two decimals.
constexpr double FADE_ROUNDING_SCALE = 100.0;
constexpr std::string_view LOW_RES_SUFFIX = "_LOWRES";
constexpr const char* TRICK_LIST_PREFIX = "TRICK_LIST_";
constexpr const char* TUTORIAL_PREFIX = "TUTORIAL_";
constexpr const char* GENERIC_SUFFIX = "_GENERIC";

// Two decimals, halves to even (the current rounding mode).
float FadeRounded(float aValue)
{
    // Computed in double so that the result converts back to the nearest float: 0.297 becomes
    // 29.7, then 30, then exactly the 0.3f of the level table. The fades rely on that match to
    // end.
    return static_cast<float>(std::nearbyint(static_cast<double>(aValue) * FADE_ROUNDING_SCALE) / FADE_ROUNDING_SCALE);
}

float FadeStep()
{
    // With a fixed step of 0.02 seconds the share is 0.06. The clamp keeps a long step from
    // carrying the volume past its target.
    return engine::Mathf::Clamp01(engine::Time::FixedDeltaTime() * FADE_RATE_PER_FIXED_STEP);
}

// The main player's saved profile; null when there is none or it is not the game's.
SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    // The cast also gives null when the player has no saved profile, so callers need a single null
    // test.
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// Loads the template by name, makes a copy in the scene and stretches that copy horizontally; the
// template itself is left unchanged.
engine::SceneObject* ShowLayout(const std::string& aName)
{
    engine::SceneObject* layout = engine::Resources::LoadTemplate(aName);
    if (layout == nullptr)
    {
        engine::Log::Error("SnowboardConst: no screen layout \"" + aName + "\"");
        return nullptr;
    }
    engine::SceneObject* screen = engine::Instantiate(*layout);
    // The ratio is read once, when the screen is made; a later change of DELTA_RATIO does not
    // resize a screen already shown.
    screen->GetTransform().SetLocalScale(engine::Vector3(SnowboardConst::DELTA_RATIO, 1.0f, 1.0f));
    return screen;
}

// The row of a UI type; values outside the table read the UIOther row.
std::size_t UITypeRow(UIType aUIType)
{
    // Compared as a signed 64-bit number so that negative values are caught too. UINone has the
    // value 7, equal to UI_TYPE_COUNT, and therefore takes the fallback.
    const auto row = static_cast<std::int64_t>(aUIType);
    if (row < 0 || row >= static_cast<std::int64_t>(SnowboardConst::UI_TYPE_COUNT))
    {
        engine::Log::Warning("SnowboardConst: no layout size for UI type " + std::to_string(row) + ", using UIOther");
        return static_cast<std::size_t>(UIType::UIOther);
    }
    return static_cast<std::size_t>(row);
}

} // namespace

float SnowboardConst::GetUITypeWidth(UIType aUIType)
{
    return UITypeWidths[UITypeRow(aUIType)];
}

float SnowboardConst::GetUITypeHeight(UIType aUIType)
{
    return UITypeHeights[UITypeRow(aUIType)];
}

float SnowboardConst::GetUITypeRatio(UIType aUIType)
{
    return UITypeRatios[UITypeRow(aUIType)];
}

float SnowboardConst::CurrentRatio()
{
    // Both sides are converted before dividing; as integers 1920 by 1080 would give 1 instead of
    // about 1.78.
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

std::string SnowboardConst::GetCharLMPath(int /*aLevelIndex*/)
{
    return {};
}

SnowboardConst::eUIInputMode SnowboardConst::GetInputMode()
{
    // TV devices are tested first, so they get GAMEPAD even when no controller is active.
    if (TqEtcetera::IsAmazonTV() || TqEtcetera::IsGoogleTV())
    {
        return eUIInputMode::GAMEPAD;
    }
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        return eUIInputMode::GAMEPAD;
    }
    return eUIInputMode::TOUCH;
}

std::string SnowboardConst::AppStoreURL()
{
    return LINK_HOST + APP_STORE_PATH;
}

std::string SnowboardConst::FacebookAppURL()
{
    return LINK_HOST + FACEBOOK_PATH;
}

std::string SnowboardConst::TwitterAppURL()
{
    return LINK_HOST + TWITTER_PATH;
}

std::string SnowboardConst::EmailAppURL()
{
    return LINK_HOST + EMAIL_PATH;
}

std::string SnowboardConst::APP_VERSION()
{
    const TqBuildInfo* info = TqBuildInfo::GetInfo();
    // Read from the build information at each call; nothing is cached here.
    return info != nullptr ? info->gameVersion : std::string();
}

bool SnowboardConst::InitGlobal()
{
    return SnowboardGlobalInit::InitGlobal();
}

void SnowboardConst::AdjustDeltaRatio(int screenWidth, int screenHeight)
{
    SnowboardGlobalInit::AdjustDeltaRatio(screenWidth, screenHeight);
}

void SnowboardConst::RefreshScreenRatio()
{
    SnowboardGlobalInit::RefreshScreenRatio();
}

std::string SnowboardConst::GetResolutionText()
{
    return SnowboardGlobalInit::GetResolutionText();
}

std::string SnowboardConst::GetMeasurementValue(float aValue, eMeasurementType aMetricConversionType,
                                                const SnowboardPlayerProfile& aProfile, std::string_view aFormat,
                                                bool aShowUnit, bool aFullWord)
{
    return SnowboardGlobalInit::GetMeasurementValue(aValue, aMetricConversionType, aProfile, aFormat, aShowUnit,
                                                    aFullWord);
}

// Walks the bundle table, asks the plugin configuration for each product and compares its store id
// with productId; the first match decides. The id configured for BUNDLE_NOVICE_EXP, for example,
// gives 16500. A missing configuration is logged as an error, while an unknown id gives 0
// silently.
int SnowboardConst::_s_int_f1(std::string_view productId)
{
    const PluginDatabase* plugins = PluginDatabase::Instance();
    if (plugins == nullptr)
    {
        engine::Log::Error("SnowboardConst: the plugin configuration is missing; no bundle grants experience");
        return 0;
    }
    for (const BundleAmount& bundle : BUNDLE_AMOUNTS)
    {
        const IAPDefinition* product = plugins->GetProductDefinition(bundle.product);
        // A bundle absent from the configuration is passed over, and the search goes on with the
        // next one.
        if (product != nullptr && product->androidKeyLite == productId)
        {
            return bundle.experience;
        }
    }
    return 0;
}

float SnowboardConst::SoundFxFactor(AudioLevel aLevel)
{
    // A stored MAX_LEVEL of 5 becomes index 4 and gives 1.0; a negative value becomes 0, which is
    // silence.
    const int level = std::clamp(static_cast<int>(aLevel), 0, static_cast<int>(LEVEL_COUNT) - 1);
    return SOUNDFX_FACTOR[static_cast<std::size_t>(level)];
}

// Raises the volume from silence towards the factor of the player's level, one step a frame.
// Without a profile it ends before touching the fade state, so a fade already running goes on.
engine::Routine SnowboardConst::VolumeFadeIn()
{
    engine::Log::Info("fade in volume");
    const SnowboardPlayerProfile* profile = MainProfile();
    if (profile == nullptr)
    {
        co_return;
    }
    // Set before the loop: a fade-out still waiting for its next frame sees the change there and
    // stops.
    fadeSoundState = eUISoundFadeState::FadeIn;
    float current = 0.0f;
    // Read once, so a level changed during the fade does not move the target. With effects off the
    // target is 0 and the loop does not run.
    const float target = SoundFxFactor(profile->GetSfxLevel());
    float shown = FadeRounded(current);
    // Each step covers only a share of the remaining way, so the volume nears the target without
    // reaching it; the rounded value is what ends the loop. At a share of 0.06 and a target of 0.9
    // this takes about 84 frames.
    while (shown < target && fadeSoundState == eUISoundFadeState::FadeIn)
    {
        // Written before the wait, so the new volume already applies in the frame that is passing.
        GLOBAL_SFX_VOLUME = current;
        shown = FadeRounded(current);
        co_await engine::NextFrame{};
        current = engine::Mathf::Lerp(current, target, FadeStep());
    }
}

engine::Routine SnowboardConst::VolumeFadeOut()
{
    const SnowboardPlayerProfile* profile = MainProfile();
    if (profile == nullptr)
    {
        co_return;
    }
    fadeSoundState = eUISoundFadeState::FadeOut;
    // Starts from the level's factor, not from the present GLOBAL_SFX_VOLUME.
    float current = SoundFxFactor(profile->GetSfxLevel());
    const float target = 0.0f;
    float shown = FadeRounded(current);
    // Ends once the volume rounds to 0.00, that is at about 0.005, or as soon as a fade-in takes
    // over the state.
    while (shown > target && fadeSoundState == eUISoundFadeState::FadeOut)
    {
        GLOBAL_SFX_VOLUME = current;
        shown = FadeRounded(current);
        co_await engine::NextFrame{};
        current = engine::Mathf::Lerp(current, target, FadeStep());
    }
}

// Finds the track that follows the current one, checks that it can still be announced, then marks
// the current track and hands the new id to the menu. Each early return leaves the profile and the
// helper unchanged.
void SnowboardConst::NextLevelUnlock(SnowboardPlayerProfile& currentProfile, eSnowboardGameMode aGameMode)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* current = currentProfile.GetCurrentLevelDefinition();
    if (database == nullptr || current == nullptr)
    {
        return;
    }
    // The next track is the one with the following order number within the same type, so a gap in
    // the numbering ends the chain.
    const SnowboardLevelDefinition* next = database->GetOrderedLevelDefinition(current->Order() + 1, current->Type());
    // Tracks with another unlock type do not open through progress, so there is nothing to
    // announce for them.
    if (next == nullptr || next->UnlockType() != SnowboardLevelDefinition::eUnlockType::progress_or_purchased)
    {
        return;
    }
    const SnowboardPlayerProfile* mainProfile = MainProfile();
    // Ownership is asked of the main player's profile, the rest of the one passed in. The stored
    // mark is tested before the conditions, which spares the walk over the objectives once the
    // track has been announced.
    if ((mainProfile != nullptr && mainProfile->LevelIsPurchased(next->ID())) ||
        currentProfile.GetLevelProgress(current->ID()).hasCheckedNextLevelConditions ||
        !NextLevelConditionsMet(currentProfile))
    {
        return;
    }
    TrackSelectionHandlerHelper& trackSelection = SnowboardMenuHelper::Instance().trackSelectionHandlerHelper;
    trackSelection.SESSION_HAS_NEW_TRACK = true;
    // This mark makes later calls for the same track return early, so the announcement is made
    // once per profile.
    currentProfile.SetLevelProgressConditionsMet(current->ID(), true);
    // Looked up in the mode passed in; when that mode has no track at this order, the announced id
    // is empty.
    const SnowboardLevelDefinition* unlocked = database->GetOrderedLevelDefinition(current->Order() + 1, aGameMode);
    trackSelection.SetNEW_UNLOCKED_TRACK(unlocked != nullptr ? unlocked->ID() : std::string());
}

// Counts the unlocked objectives of the profile's current track. Without a database or a matching
// track the answer is no.
bool SnowboardConst::NextLevelConditionsMet(SnowboardPlayerProfile& currentProfile)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* track =
        database != nullptr ? database->GetLevelDefinition(currentProfile.GetCurrentTrack()) : nullptr;
    if (track == nullptr)
    {
        return false;
    }
    int unlocked = 0;
    for (const engine::Ref<engine::SceneObject>& objective : track->LevelAchievements())
    {
        engine::SceneObject* holder = objective.Get();
        // An objective whose object is gone or carries no achievement component is not counted.
        auto* achievement = holder != nullptr ? holder->GetComponent<Tq_GameplayFramework::TqAchievement>() : nullptr;
        if (achievement != nullptr && achievement->IsUnlocked(&currentProfile))
        {
            ++unlocked;
        }
    }
    // Strictly more: three unlocked objectives are not enough and four are. A track with fewer
    // than four can never meet this.
    return unlocked > NEXT_LEVEL_OBJECTIVES_NEEDED;
}

engine::SceneObject* SnowboardConst::ShowTrickList()
{
    // The name is the layout folder, the prefix, the resolution text and the language suffix in
    // that order, and has to match an existing layout exactly.
    std::string name = UI_TEMPLATE_BASE_PATH + TRICK_LIST_PREFIX + GetResolutionText() + TemplateLanguageSuffix();
    // Added last, so each controller layout is named like its touch counterpart with "_GENERIC" at
    // the end.
    if (TqEtcetera::IsAmazonFireTV() || Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        name += GENERIC_SUFFIX;
    }
    return ShowLayout(name);
}

engine::SceneObject* SnowboardConst::ShowTutorial()
{
    return ShowLayout(UI_TEMPLATE_BASE_PATH + TUTORIAL_PREFIX + GetResolutionText() + TemplateLanguageSuffix());
}

// Drops the low-resolution suffix, then compares with the scene name of each track; the first
// match gives the name. No match or no database gives an empty text.
std::string SnowboardConst::GetLocalyticNameForScene(std::string_view aScene)
{
    if (aScene.ends_with(LOW_RES_SUFFIX))
    {
        // Shortens only the local view, not the caller's text: "name_LOWRES" is then searched as
        // "name".
        aScene.remove_suffix(LOW_RES_SUFFIX.size());
    }
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return {};
    }
    for (const SnowboardLevelDefinition& track : database->LevelDefinitions)
    {
        if (track.SceneName() == aScene)
        {
            return track.LocalyticName();
        }
    }
    return {};
}
