/*
 * Turns a scene object a little each frame about the world's up axis, scaling the step by the
 * frame time so that the speed does not depend on the frame rate.
 */
#include "rider/SnowboardBoardRotater.h"

#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace
{

// One rotation per minute is 360 degrees per 60 seconds.
constexpr float DEGREES_PER_SECOND_PER_RPM = 6.0f;

} // namespace

ENGINE_REGISTER_CLASS(SnowboardBoardRotater);

const engine::ClassInfo& SnowboardBoardRotater::StaticClass()
{
    using Self = SnowboardBoardRotater;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, engine::Component>("Tq_SnowboardGame.SnowboardBoardRotater")
            .Field("rotationNode", &Self::rotationNode)
            .Field("rotationsPerMinute", &Self::rotationsPerMinute)
            .Build();
    return info;
}

void SnowboardBoardRotater::Update()
{
    // Without a node the update does nothing.
    if (engine::SceneObject* node = rotationNode.Get())
    {
        // At 10 rotations per minute and a frame of 0.02 seconds the step is 10 * 6 * 0.02 = 1.2
        // degrees. World space keeps the axis vertical even when the node is tilted.
        node->GetTransform().Rotate(engine::Vector3::Up(),
                                    rotationsPerMinute * DEGREES_PER_SECOND_PER_RPM * engine::Time::DeltaTime(),
                                    engine::Space::World);
    }
}
