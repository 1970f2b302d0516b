/*
 * Records a rigid body's motion and draws it as coloured rays. The three update hooks each pass
 * their own moment to one shared capture step, which goes on only for the moment chosen in
 * m_updateType, so None records nothing. Captures join m_array at the back and the oldest leave at
 * the front, so index order is time order, and the drawing relies on this for its colours.
 */
#include "foundation/TqTimeMachine.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

ENGINE_REGISTER_CLASS(TqTimeMachine);

const engine::ClassInfo& TqTimeMachine::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqTimeMachine, engine::Component>("TqTimeMachine")
                                              .Field("m_updateType", &TqTimeMachine::m_updateType)
                                              .Method("OnDrawGizmosSelected", &TqTimeMachine::OnDrawGizmosSelected)
                                              .Build();
    return info;
}

void TqTimeMachine::Update()
{
    Capture(eUpdateType::Frame);
}

void TqTimeMachine::LateUpdate()
{
    Capture(eUpdateType::LateFrame);
}

void TqTimeMachine::FixedUpdate()
{
    Capture(eUpdateType::PhysicsStep);
}

void TqTimeMachine::Capture(eUpdateType aMoment)
{
    // Nothing is recorded while the game is paused.
    if (m_updateType != aMoment || engine::Time::FixedDeltaTime() == 0.0f || engine::Time::DeltaTime() == 0.0f)
    {
        return;
    }
    const engine::Rigidbody* body = GetSceneObject().GetComponent<engine::Rigidbody>();
    if (body == nullptr)
    {
        return;
    }
    if (m_array.size() == MAX_CAPTURES)
    {
        m_array.pop_front();
    }
    m_array.push_back({body->GetPosition(), body->GetVelocity()});
}

void TqTimeMachine::OnDrawGizmosSelected() const
{
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const float count = static_cast<float>(m_array.size());
    for (std::size_t i = 0; i < m_array.size(); ++i)
    {
        // Grows from 0 for the oldest record towards 1 for the newest: with 4 records it is 0,
        // 0.25, 0.5 and 0.75, so the last ray is mostly green.
        const float age = static_cast<float>(i) / count;
        engine::Gizmos::SetColor(green * age + red * (1.0f - age));
        engine::Gizmos::DrawRay(m_array[i].m_position, m_array[i].m_velocity);
    }
}
