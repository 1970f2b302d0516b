/*
 * Shifts a control from its home position: Of fetches or adds the component, and SetOffset places
 * the control relative to the home kept by TakeHome.
 */
#include "hud/SnowboardSpriteOffset.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_CLASS(SnowboardSpriteOffset);

const engine::ClassInfo& SnowboardSpriteOffset::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardSpriteOffset, engine::Component>("SnowboardSpriteOffset").Build();
    return info;
}

SnowboardSpriteOffset& SnowboardSpriteOffset::Of(engine::SceneObject& aObject)
{
    if (SnowboardSpriteOffset* offset = aObject.GetComponent<SnowboardSpriteOffset>())
    {
        return *offset;
    }
    return *aObject.AddComponent<SnowboardSpriteOffset>();
}

void SnowboardSpriteOffset::TakeHome()
{
    // Read once, since a later reading would include an offset already applied.
    if (!m_homeTaken)
    {
        m_home = GetTransform().GetLocalPosition();
        m_homeTaken = true;
    }
}

void SnowboardSpriteOffset::SetOffset(engine::Vector3 aOffset)
{
    TakeHome();
    m_offset = aOffset;
    engine::Transform& transform = GetTransform();
    const float mirror = transform.GetLocalScale().x < 0.0f ? -1.0f : 1.0f;
    // Replaces the previous offset rather than adding to it: home x 10 with offset 3 gives 13, or
    // 7 when mirrored.
    transform.SetLocalPosition(m_home + engine::Vector3(aOffset.x * mirror, aOffset.y, aOffset.z));
}
