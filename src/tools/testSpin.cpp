/*
 * Turns its object about the up axis by the rate times the frame's length, so a 0.5 s frame gives
 * 5 degrees.
 */
#include "tools/testSpin.h"

#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_CLASS(testSpin);

const engine::ClassInfo& testSpin::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<testSpin, engine::Component>("testSpin").Build();
    return info;
}

void testSpin::Update()
{
    GetTransform().Rotate(engine::Vector3::Up(), DEGREES_PER_SECOND * engine::Time::DeltaTime());
}
