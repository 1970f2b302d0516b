#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "platform/TqDailyReward.h"
#include "tools/TestManagerBase.h"

#include <vector>

namespace engine
{
class Material;
class MeshRenderer;
} // namespace engine

// The layout-style test screens of the single-call services: one button per operation,
// the service's state as labels, and the way back.

class TestManagerAnalytics : public TestManagerBase
{
    ENGINE_CLASS(TestManagerAnalytics)

protected:
    void DrawGUI() override;
};

// Consumes the device's real stored daily reward: what the game offers afterwards follows.
class TestManagerDailyReward : public TestManagerBase
{
    ENGINE_CLASS(TestManagerDailyReward)

public:
    TqDailyReward::eConsumeResult m_consumeResult = TqDailyReward::eConsumeResult::NotConsumed;
    int m_consumeConsecutiveDays = 0;

protected:
    void DrawGUI() override;
};

class TestManagerRecording : public TestManagerBase
{
    ENGINE_CLASS(TestManagerRecording)

protected:
    void DrawGUI() override;
};

// The scene supplies the materials to try and the renderer that wears them.
class TestManagerShaders : public TestManagerBase
{
    ENGINE_CLASS(TestManagerShaders)

public:
    std::vector<engine::Ref<engine::Material>> m_materials;
    engine::Ref<engine::MeshRenderer> m_renderer;

protected:
    void DrawGUI() override;
};
