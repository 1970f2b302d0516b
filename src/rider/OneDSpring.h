#pragma once

#include "engine/reflection/Reflected.h"

// A damped mass on a spring along one axis, pulled toward a target each update; users
// read its position. Each update moves the position by at most maxDelta either way.
// Stored with its owner's tuning values (maxDelta excepted: it comes from the owner's
// constructor).
class OneDSpring
{
    ENGINE_RECORD(OneDSpring)

public:
    OneDSpring(float aStiffness, float aDamping, float aMass, float aStartingPosition, float aStartingVelocity,
               float maxDelta);

    // Semi-implicit: the velocity is updated first and the new velocity moves the position.
    void UpdateSpring(float aTarget, float aDeltaTime);

    float Mass;
    float Damping;
    float Stiffness;
    float velocity;
    float position;
    float maxDelta;
};
