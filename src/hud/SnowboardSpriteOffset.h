#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The displacement of a HUD control from its place in the layout template, in the UI
// camera's world units. The place is taken on first use; a control mirrored by a negative
// x scale moves the other way, so a mirrored layout keeps its stored offsets.
class SnowboardSpriteOffset : public engine::Component
{
    ENGINE_CLASS(SnowboardSpriteOffset)

public:
    // The offset component of the object, added on first use.
    static SnowboardSpriteOffset& Of(engine::SceneObject& aObject);

    engine::Vector3 GetOffset() const { return m_offset; }
    void SetOffset(engine::Vector3 aOffset);

private:
    void TakeHome();

    engine::Vector3 m_home;
    engine::Vector3 m_offset;
    bool m_homeTaken = false;
};
