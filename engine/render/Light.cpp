/*
 * Describes Light's eight fields to the reflection system under their data names and works out the
 * light's direction from its transform.
 */
#include "engine/render/Light.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

namespace engine
{

ENGINE_REGISTER_CLASS(Light);

// The info is a function-local static: it is built on the first call, and later calls return the
// same object.
const ClassInfo& Light::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Light, Component>("Engine.Light")
                                      .Field("type", &Light::type)
                                      .Field("color", &Light::color)
                                      .Field("intensity", &Light::intensity)
                                      .Field("range", &Light::range)
                                      .Field("spotAngle", &Light::spotAngle)
                                      .Field("shadows", &Light::shadows)
                                      .Field("shadowStrength", &Light::shadowStrength)
                                      .Field("cullingMask", &Light::cullingMask)
                                      .Build();
    return info;
}

Vector3 Light::Forward() const
{
    // Nothing is cached, so a turned transform shows in the next call; without rotation the result
    // is (0, 0, 1).
    return GetTransform().Forward();
}

} // namespace engine
