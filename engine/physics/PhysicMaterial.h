#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Asset.h"

namespace engine
{

// How two touching materials merge one value. When the two sides ask for different
// modes, the later member here wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine
{
    Average = 0,
    Minimum = 2,
    Multiply = 1,
    Maximum = 3,
};
ENGINE_ENUM(PhysicMaterialCombine, "Engine.PhysicMaterialCombine", Average, Minimum, Multiply, Maximum)

// Surface values of a collider. Shared as an asset; colliders read it at every new
// contact, so edits and swaps take effect from the next contact on. A collider with no
// material uses the defaults below.
class PhysicMaterial : public Asset
{
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;

    static constexpr float DEFAULT_FRICTION = 0.6f;

    static PhysicMaterialCombine CombineMode(PhysicMaterialCombine a, PhysicMaterialCombine b);
    static float Combine(float a, float b, PhysicMaterialCombine aMode);

    // Friction while sliding and at rest, 0..; bounciness 0..1.
    float dynamicFriction = DEFAULT_FRICTION;
    float staticFriction = DEFAULT_FRICTION;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

} // namespace engine
