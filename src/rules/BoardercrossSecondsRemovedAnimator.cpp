/*
 * Fades a renderer's material until it is clear and then destroys the scene object that carries
 * it; a second component just holds lists for a race. Update adds the frame time to m_timeCnt,
 * derives the alpha from that count, writes the colour and only then tests for the end.
 */
#include "rules/BoardercrossSecondsRemovedAnimator.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace
{
constexpr const char* COLOR_PROPERTY = "_Color";
} // namespace

ENGINE_REGISTER_CLASS(BoardercrossSecondsRemovedAnimator);
ENGINE_REGISTER_CLASS(SnowboardRaceNodeManager);

const engine::ClassInfo& BoardercrossSecondsRemovedAnimator::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<BoardercrossSecondsRemovedAnimator, engine::Component>(
                                              "BoardercrossSecondsRemovedAnimator")
                                              .Field("m_timeCnt", &BoardercrossSecondsRemovedAnimator::m_timeCnt)
                                              .Field("m_initColor", &BoardercrossSecondsRemovedAnimator::m_initColor)
                                              .Build();
    return info;
}

void BoardercrossSecondsRemovedAnimator::Awake()
{
    m_timeCnt = 0.0f;
}

// Restarts a fade from full alpha. The colour needs no reset, because Update changes a copy of
// m_initColor.
void BoardercrossSecondsRemovedAnimator::InitFade()
{
    m_timeCnt = 0.0f;
}

void BoardercrossSecondsRemovedAnimator::Update()
{
    const float scale = engine::Time::TimeScale();
    // Paused: the quotient below has no value, so the fade holds where it is.
    if (scale <= 0.0f)
    {
        return;
    }
    m_timeCnt += engine::Time::DeltaTime();
    // The divisor follows the current time scale. At scale 1 a count of 1.0 gives 1.0 / 2.5 = 0.4
    // and an alpha of 0.6; at scale 0.5 the same count gives 1.0 / 1.25 = 0.8 and an alpha of 0.2.
    const float t = m_timeCnt / (scale * c_slideInTime);
    const float alpha = t >= 1.0f ? 0.0f : 1.0f - t;
    if (auto* renderer = GetSceneObject().GetComponent<engine::Renderer>())
    {
        if (engine::Material* material = renderer->GetMaterial())
        {
            engine::Color color = m_initColor;
            color.a = alpha;
            material->SetColor(COLOR_PROPERTY, color);
        }
    }
    // Stands outside the renderer check, so an object without a renderer or material is still
    // removed on time.
    if (1.0f - t <= 0.0f)
    {
        engine::Destroy(&GetSceneObject());
    }
}

const engine::ClassInfo& SnowboardRaceNodeManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardRaceNodeManager, engine::Component>("SnowboardRaceNodeManager")
            .Field("nodes", &SnowboardRaceNodeManager::nodes)
            .Field("currentNode", &SnowboardRaceNodeManager::currentNode)
            .Build();
    return info;
}
