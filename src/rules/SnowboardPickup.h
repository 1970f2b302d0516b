#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqFrameworkBehaviour.h"

#include <string_view>

class SnowboardPlayerProfile;
class SnowboardPlayerResults;

// A pickup the rider takes by riding through its sphere trigger. It turns on the spot,
// keeps its forward axis turned away from the main camera, and at medium particle
// quality and above it wears a glow effect from the resources, kept behind it.
class SnowboardPickup : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardPickup)

public:
    // Turn about the pickup's own up axis, degrees per second.
    static constexpr float SPIN_SPEED = 100.0f;
    static constexpr float DEFAULT_RADIUS = 1.5f;
    static constexpr float HALF_TURN_DEGREES = 180.0f;

    // Cuts the copy suffix, so a spawned pickup bears its template's name.
    void Awake() override;
    void Start() override;
    void Update() override;
    // Before a camera draws it: turns half a turn when the main camera is on its forward
    // side, and puts the glow one unit behind it, away from the main camera.
    void OnWillRenderObject() override;

    bool isManualCollider = false;
    engine::Ref<engine::SceneObject> glowParticle;
    engine::Ref<engine::SceneObject> vanishParticle;

protected:
    // The glow resources at high and medium particle quality.
    virtual std::string_view GlowResource(bool aHighQuality) const;
    // The trigger and the glow.
    void PrepareCollider();
    // Hides the pickup: collider and renderers off, glow gone.
    void Hide();
    // The effect of the resource for the current quality at the pickup's pose; none at
    // low quality or when the resource is missing.
    engine::SceneObject* SpawnEffect(std::string_view aHighQuality, std::string_view aMediumQuality) const;
};

// One of the five letters K, O, V, E, L of a track. A letter taken is kept in the profile
// and not shown in later runs; the replay shows again the letters its run took.
class SnowboardPickupLetter : public SnowboardPickup
{
    ENGINE_CLASS(SnowboardPickupLetter)

public:
    using LetterPickUpEventHandler = engine::Event<int>;
    static inline LetterPickUpEventHandler OnItemPickedUp;
    static constexpr std::string_view LETTERS = "KOVEL";

    void Start() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    int Index() const { return index; }
    // The previous run's results of the first player who is not remote, when they are
    // the game's results; none otherwise.
    static const SnowboardPlayerResults* LocalPlayerResults();

    int index = 0;
    bool isPickedUp = false;
    SnowboardPlayerProfile* profile = nullptr;

protected:
    std::string_view GlowResource(bool aHighQuality) const override;

private:
    bool IsTakenAtStart();
};

// A snowflake: worth points in the run only, never stored.
class SnowboardPickupSnowflake : public SnowboardPickup
{
    ENGINE_CLASS(SnowboardPickupSnowflake)

public:
    using SnowflakePickUpEventHandler = engine::Event<>;
    static inline SnowflakePickUpEventHandler OnSnowflakePickedUp;

    void Start() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    void DestroySnowflake();
    void SpawnSnowflakePickupEffect();

    bool isPickedUp = false;
};
