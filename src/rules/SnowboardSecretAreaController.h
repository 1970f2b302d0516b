#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// A hidden part of a track: the first entry of the first player's rider in a live run
// marks the area found, and the scene's shared flag with it.
class SnowboardSecretAreaController : public engine::Component
{
    ENGINE_CLASS(SnowboardSecretAreaController)

public:
    // The local player has found a secret area in this scene (the secret-area objective
    // consumes it).
    static inline bool SecretAreaFound = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& aOther) override;
    void OnTriggerExit(engine::Collider& aOther) override;

    bool localAreaFound = false;

private:
    static bool IsOwnLiveRider(const engine::Collider& aOther);
};
