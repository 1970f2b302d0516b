/*
 * Runs what a rider collects on a track: a shared base that spins, turns by the camera and carries
 * a glow, and two kinds built on it, letters and snowflakes. At Start each kind readies its
 * trigger and glow, then hides at once if the run is not to show it. OnTriggerEnter lets a rider's
 * collider take it: the pickup is hidden, a vanish effect is spawned and, outside a replay, a
 * static event is raised. Letters are also recorded in the profile and the player state.
 */
#include "rules/SnowboardPickup.h"

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/KEYS.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLevelProgress.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqUtils.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLocalRider.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardPlayerState.h"

#include <algorithm>

using namespace Tq_GameplayFramework;

namespace
{
constexpr std::string_view CLONE_SUFFIX = "(Clone)";
constexpr std::string_view SNOWFLAKE_GLOW = "Particles/Pickup_Glow";
constexpr std::string_view SNOWFLAKE_GLOW_MED = "Particles/Pickup_Glow_MED";
constexpr std::string_view LETTER_GLOW = "Particles/Pickup_Letters_Glow";
constexpr std::string_view LETTER_GLOW_MED = "Particles/Pickup_Letters_Glow_MED";
constexpr std::string_view SNOWFLAKE_VANISH = "Particles/Pickup_Vanish";
constexpr std::string_view SNOWFLAKE_VANISH_MED = "Particles/Pickup_Vanish_MED";
constexpr std::string_view LETTER_VANISH = "Particles/Pickup_Letters_Vanish";
constexpr std::string_view LETTER_VANISH_MED = "Particles/Pickup_Letters_Vanish_MED";

// Gives null when the world, the main player or the saved profile is missing, or when the profile
// is of another type; callers treat all of these alike.
SnowboardPlayerProfile* MainProfile()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    return main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
}

bool HasNetwork()
{
    // No world counts as no network.
    const TqWorldInfo* world = TqWorldInfo::Instance();
    return world && world->HasNetworkConnected();
}

// The replay of a multiplayer run shows no pickups.
bool IsMultiplayerReplay()
{
    // Two sources are combined: the previous results tell whether that run was multiplayer, the
    // active game whether a replay is on now.
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGameResults* previous = world ? world->PreviousGameResults() : nullptr;
    const TqGame* game = world ? world->ActiveGame() : nullptr;
    return previous && previous->isMultiplayerGame && game && game->IsReplay();
}

// The track whose progress holds the letters; the tutorial has none.
const SnowboardLevelDefinition* CurrentTrack(SnowboardPlayerProfile* aProfile)
{
    if (!aProfile || SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        return nullptr;
    }
    return aProfile->GetCurrentLevelDefinition();
}

// Medium particle quality picks the medium resource, high and ultra the high one.
std::string_view ByQuality(std::string_view aHigh, std::string_view aMedium)
{
    const eQualityLevel quality = TqQualitySettings::ParticleQuality();
    // Relies on the quality levels being declared in rising order. Below medium the result is
    // empty, which SpawnEffect takes as no effect wanted.
    if (quality >= eQualityLevel::High)
    {
        return aHigh;
    }
    return quality == eQualityLevel::Med ? aMedium : std::string_view();
}
} // namespace

ENGINE_REGISTER_CLASS(SnowboardPickup);
ENGINE_REGISTER_CLASS(SnowboardPickupLetter);
ENGINE_REGISTER_CLASS(SnowboardPickupSnowflake);

const engine::ClassInfo& SnowboardPickup::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SnowboardPickup, TqFrameworkBehaviour>("SnowboardPickup")
                                              .Field("isManualCollider", &SnowboardPickup::isManualCollider)
                                              .Field("glowParticle", &SnowboardPickup::glowParticle)
                                              .Field("vanishParticle", &SnowboardPickup::vanishParticle)
                                              .Build();
    return info;
}

void SnowboardPickup::Awake()
{
    TqFrameworkBehaviour::Awake();
    engine::SceneObject& object = GetSceneObject();
    const std::string& name = object.GetName();
    // Cuts from the last suffix to the end: "PickupK(Clone)" becomes "PickupK", and
    // "PickupK(Clone) 2" does too.
    if (const std::size_t suffix = name.rfind(CLONE_SUFFIX); suffix != std::string::npos)
    {
        object.SetName(name.substr(0, suffix));
    }
}

void SnowboardPickup::Start()
{
    PrepareCollider();
}

std::string_view SnowboardPickup::GlowResource(bool aHighQuality) const
{
    return aHighQuality ? SNOWFLAKE_GLOW : SNOWFLAKE_GLOW_MED;
}

void SnowboardPickup::PrepareCollider()
{
    if (auto* sphere = GetSceneObject().GetComponent<engine::SphereCollider>())
    {
        sphere->SetIsTrigger(true);
        if (!isManualCollider)
        {
            sphere->SetRadius(DEFAULT_RADIUS);
        }
    }
    // GlowResource is virtual, so a letter gets its own glow from this shared code. If nothing is
    // spawned, a glow already set in the glowParticle field stays in use.
    if (engine::SceneObject* glow = SpawnEffect(GlowResource(true), GlowResource(false)))
    {
        glowParticle = glow;
    }
    if (engine::SceneObject* glow = glowParticle.Get())
    {
        // As a child the glow follows the pickup; OnWillRenderObject then sets its exact place.
        glow->GetTransform().SetParent(&GetTransform());
    }
}

void SnowboardPickup::Update()
{
    TqFrameworkBehaviour::Update();
    // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02 s
    // turns it by 100 * 0.02 = 2 degrees.
    GetTransform().Rotate(engine::Vector3::Up(), SPIN_SPEED * engine::Time::DeltaTime());
}

void SnowboardPickup::OnWillRenderObject()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
    {
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 toCamera = camera->GetTransform().GetPosition() - transform.GetPosition();
    // A positive dot product means the forward axis points to the camera's side. With toCamera (0,
    // 0, 5) and forward (0, 0, 1) it is 5, so the half turn makes forward (0, 0, -1) and the
    // product -5.
    if (engine::Vector3::Dot(toCamera, transform.Forward()) > 0.0f)
    {
        transform.Rotate(engine::Vector3::Up(), HALF_TURN_DEGREES);
    }
    if (engine::SceneObject* glow = glowParticle.Get())
    {
        // Normalizing makes the offset one unit whatever the distance: with the pickup at the
        // origin and the camera at (0, 0, 10), the glow goes to (0, 0, -1).
        glow->GetTransform().SetPosition(transform.GetPosition() - engine::Vector3::Normalize(toCamera));
    }
}

// The object itself stays in the scene, so its fields, such as isPickedUp, can still be read.
void SnowboardPickup::Hide()
{
    if (auto* collider = GetSceneObject().GetComponent<engine::Collider>())
    {
        collider->SetEnabled(false);
    }
    if (auto* renderer = GetSceneObject().GetComponent<engine::Renderer>())
    {
        renderer->SetEnabled(false);
    }
    if (engine::SceneObject* glow = glowParticle.Get())
    {
        engine::Destroy(glow);
        // Clears the reference so that later frames do not try to move a destroyed glow.
        glowParticle = nullptr;
    }
}

engine::SceneObject* SnowboardPickup::SpawnEffect(std::string_view aHighQuality, std::string_view aMediumQuality) const
{
    const std::string_view path = ByQuality(aHighQuality, aMediumQuality);
    // Low quality is a normal case and stays silent; a path without a template is logged below.
    if (path.empty())
    {
        return nullptr;
    }
    const engine::SceneObject* effect = engine::Resources::LoadTemplate(path);
    if (!effect)
    {
        engine::Log::Error("SnowboardPickup: no effect template at " + std::string(path) + "; shown without it",
                           &GetSceneObject());
        return nullptr;
    }
    const engine::Transform& here = GetTransform();
    // The effect is not parented to the pickup, so a caller that wants it to follow must do that
    // itself, as PrepareCollider does.
    return engine::Instantiate(*effect, here.GetPosition(), here.GetRotation());
}

const engine::ClassInfo& SnowboardPickupLetter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPickupLetter, SnowboardPickup>("SnowboardPickupLetter")
            .Field("index", &SnowboardPickupLetter::index)
            .Field("isPickedUp", &SnowboardPickupLetter::isPickedUp)
            .Build();
    return info;
}

std::string_view SnowboardPickupLetter::GlowResource(bool aHighQuality) const
{
    return aHighQuality ? LETTER_GLOW : LETTER_GLOW_MED;
}

const SnowboardPlayerResults* SnowboardPickupLetter::LocalPlayerResults()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGameResults* previous = world ? world->PreviousGameResults() : nullptr;
    if (!previous)
    {
        return nullptr;
    }
    // The first local entry decides: if it is of another type the result is null, and later
    // entries are not tried. The pointer is borrowed from the shared results, so don't keep it
    // beyond them.
    for (const std::shared_ptr<TqPlayerResults>& results : previous->PlayerStateList())
    {
        if (results && !results->isRemote)
        {
            return dynamic_cast<const SnowboardPlayerResults*>(results.get());
        }
    }
    return nullptr;
}

void SnowboardPickupLetter::Start()
{
    // Must come before Hide, which removes the glow spawned here; the other way round, a hidden
    // letter would still glow.
    PrepareCollider();
    if (IsTakenAtStart())
    {
        isPickedUp = true;
        Hide();
    }
}

bool SnowboardPickupLetter::IsTakenAtStart()
{
    // Besides answering the question, this sets the profile that OnTriggerEnter later writes to.
    // In a networked run it is null, so the letter counts as taken and is hidden.
    profile = HasNetwork() ? nullptr : MainProfile();
    if (!profile)
    {
        return true;
    }
    if (IsMultiplayerReplay())
    {
        return true;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqGame* game = world ? world->ActiveGame() : nullptr;
    if (game && game->IsReplay())
    {
        // The replay shows again what its run took.
        const SnowboardPlayerResults* results = LocalPlayerResults();
        // This has to precede the profile check. If the run took letter 2, the profile may already
        // hold it as unlocked, and the replay would then lack a letter that its rider picks up.
        if (results && results->unlockedItems &&
            std::ranges::find(*results->unlockedItems, index) != results->unlockedItems->end())
        {
            return false;
        }
    }
    const SnowboardLevelDefinition* track = CurrentTrack(profile);
    // In the tutorial there is no track, so the letter is shown whatever the profile holds.
    return track && profile->GetLevelProgress(track->ID()).IsItemUnlocked(index);
}

void SnowboardPickupLetter::OnTriggerEnter(engine::Collider& aOther)
{
    // The rider's colliders may each enter the trigger; a letter is taken once.
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    if (isPickedUp || !SnowboardLocalRider::IsRider(aOther, context))
    {
        return;
    }
    if (!context.game->IsReplay())
    {
        // Valid indices are 0 to 4, so 2 gives "V". A bad index is logged and the letter stays in
        // place, with nothing recorded.
        if (index < 0 || index >= static_cast<int>(LETTERS.size()))
        {
            engine::Log::Error("INVALID PICKUP INDEX " + std::to_string(index), &GetSceneObject());
            return;
        }
        const std::string letter(1, LETTERS[static_cast<std::size_t>(index)]);
        const SnowboardLevelDefinition* track = CurrentTrack(profile);
        TqUtils::TryLogAnalytics(KEYS::EventName(KEYS::LocalyticsEventTags::Game_KOVELLettersPickedUp),
                                 track ? track->LocalyticName() : std::string(), letter);
        // Set before the listeners run, so a further collider of the same rider finds the letter
        // already taken.
        isPickedUp = true;
        if (profile && track)
        {
            // The range check above makes the narrowing cast lossless.
            profile->SetItemPickupByIndexForLevel(track->ID(), static_cast<std::int16_t>(index), true);
        }
        if (auto* player = dynamic_cast<SnowboardPlayerState*>(context.controller->PlayerState()))
        {
            // Recorded for the run as well as the profile, and in the tutorial too, where the
            // profile is not written.
            player->unlockedItems->push_back(index);
        }
        if (OnItemPickedUp.HasListeners())
        {
            OnItemPickedUp.Raise(index);
        }
    }
    Hide();
    vanishParticle = SpawnEffect(LETTER_VANISH, LETTER_VANISH_MED);
}

const engine::ClassInfo& SnowboardPickupSnowflake::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPickupSnowflake, SnowboardPickup>("SnowboardPickupSnowflake")
            .Field("isPickedUp", &SnowboardPickupSnowflake::isPickedUp)
            .Build();
    return info;
}

void SnowboardPickupSnowflake::Start()
{
    PrepareCollider();
    // Here the profile is just a condition for showing the snowflake; nothing is read from it or
    // stored in it.
    if (HasNetwork() || !MainProfile() || IsMultiplayerReplay())
    {
        DestroySnowflake();
    }
}

void SnowboardPickupSnowflake::OnTriggerEnter(engine::Collider& aOther)
{
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    if (isPickedUp || !SnowboardLocalRider::IsRider(aOther, context))
    {
        return;
    }
    // A replay still hides the snowflake and plays the effect, but raises no event, so listeners
    // do not count it again.
    if (OnSnowflakePickedUp.HasListeners() && !context.game->IsReplay())
    {
        OnSnowflakePickedUp.Raise();
    }
    isPickedUp = true;
    DestroySnowflake();
    SpawnSnowflakePickupEffect();
}

void SnowboardPickupSnowflake::DestroySnowflake()
{
    // Despite the name, the object is hidden and not destroyed, so OnTriggerEnter can go on to use
    // its pose for the vanish effect.
    Hide();
}

void SnowboardPickupSnowflake::SpawnSnowflakePickupEffect()
{
    vanishParticle = SpawnEffect(SNOWFLAKE_VANISH, SNOWFLAKE_VANISH_MED);
}
