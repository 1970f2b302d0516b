#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqPawn.h"

#include <cstdint>
#include <vector>

// The indicator of removed seconds: fades its renderer from its colour to clear over the
// slide-in time, then removes its own object. It stands still while the game is paused.
class BoardercrossSecondsRemovedAnimator : public engine::Component
{
    ENGINE_CLASS(BoardercrossSecondsRemovedAnimator)

public:
    static constexpr float c_slideInTime = 2.5f;

    void Awake() override;
    void Update() override;
    void InitFade();

    float m_timeCnt = 0.0f;
    engine::Color m_initColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
};

// The race's node list; nothing fills it, so it does nothing in a run.
class SnowboardRaceNodeManager : public engine::Component
{
    ENGINE_CLASS(SnowboardRaceNodeManager)

public:
    std::vector<engine::Ref<engine::SceneObject>> nodes;
    std::vector<engine::Ref<Tq_GameplayFramework::TqPawn>> pawns;
    std::vector<std::int32_t> currentNode;
};
