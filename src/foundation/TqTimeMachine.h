#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <deque>

// A debugging recorder for the content editor: put on an object with a rigid body, it
// records the body's position and velocity once per update of the chosen kind while the
// game runs, and while its object is selected in the editor draws the path as rays, old
// records red and new ones green. The newest MAX_CAPTURES records are kept.
class TqTimeMachine : public engine::Component
{
    ENGINE_CLASS(TqTimeMachine)

public:
    enum class eUpdateType : std::int32_t
    {
        None = 0,
        Frame = 1,
        LateFrame = 2,
        PhysicsStep = 3,
    };

    struct TqTimeCapture
    {
        engine::Vector3 m_position;
        engine::Vector3 m_velocity;
    };

    // About 10 minutes of frames at 60 per second.
    static constexpr std::size_t MAX_CAPTURES = 36000;

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    // The editor calls it by name while the object is selected.
    void OnDrawGizmosSelected() const;

    eUpdateType m_updateType = eUpdateType::None;
    std::deque<TqTimeCapture> m_array;

private:
    void Capture(eUpdateType aMoment);
};

ENGINE_ENUM(TqTimeMachine::eUpdateType, "TqTimeMachine+eUpdateType", None, Frame, LateFrame, PhysicsStep)
