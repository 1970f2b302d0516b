/*
 * Merges the friction and bounce values of two touching surfaces and describes the material's
 * fields to reflection. A caller gets one mode from the two sides with CombineMode, then hands it
 * to Combine with the two numbers. Neither step keeps state.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(PhysicMaterial);

namespace
{
// The enum's own numbers can't rank the modes: Multiply is 1 and Minimum is 2, yet Multiply has to
// win. Here Multiply ranks 2 and Minimum 1.
int Priority(PhysicMaterialCombine aMode)
{
    switch (aMode)
    {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    // A value outside the enumerators ranks with Average, and Combine averages for it too.
    return 0;
}
} // namespace

const ClassInfo& PhysicMaterial::StaticClass()
{
    static const ClassInfo info = ClassBuilder<PhysicMaterial, Asset>("Engine.PhysicMaterial")
                                      .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
                                      .Field("staticFriction", &PhysicMaterial::staticFriction)
                                      .Field("bounciness", &PhysicMaterial::bounciness)
                                      .Field("frictionCombine", &PhysicMaterial::frictionCombine)
                                      .Field("bounceCombine", &PhysicMaterial::bounceCombine)
                                      .Build();
    return info;
}

const ClassInfo& PhysicMaterial::GetClass() const
{
    return StaticClass();
}

PhysicMaterialCombine PhysicMaterial::CombineMode(PhysicMaterialCombine a, PhysicMaterialCombine b)
{
    return Priority(a) >= Priority(b) ? a : b;
}

// For 0.6 and 0.2, Minimum gives 0.2, Multiply 0.12, Maximum 0.6 and Average 0.4.
float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine aMode)
{
    switch (aMode)
    {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

} // namespace engine
