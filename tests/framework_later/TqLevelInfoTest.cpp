#include "framework_later/TqLevelInfo.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "framework_later/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace TqGameplay;

// Loads a track whose scene switches fog on and holds a level info, with this copy's
// own table rating fog at aFogQuality; says whether fog is still on after the load.
bool FogAfterTrackLoad(eQualityLevel aFogQuality)
{
    test::TestWorld world;
    TqQualitySettings::table.fogQuality = aFogQuality;
    engine::SceneManager::RegisterBuilder("FoggyTrack", [](engine::Scene&) {
        engine::RenderSettings::SetFog(true);
        engine::SceneObject::Create("LevelInfo")->AddComponent<TqLevelInfo>();
    });
    engine::SceneManager::LoadScene("FoggyTrack");
    world.Step();
    return engine::RenderSettings::Fog();
}

// The level info of the loaded track switches the authored fog off at fog quality Low or
// below, and leaves it otherwise.
TEST(LaterLevelInfo, AfterASceneLoadSwitchesFogOffOnlyAtLowFogQualityOrBelow)
{
    const eQualityLevel kept = TqQualitySettings::table.fogQuality;
    EXPECT_FALSE(FogAfterTrackLoad(eQualityLevel::Min));
    EXPECT_FALSE(FogAfterTrackLoad(eQualityLevel::Low));
    EXPECT_TRUE(FogAfterTrackLoad(eQualityLevel::Med));
    EXPECT_TRUE(FogAfterTrackLoad(eQualityLevel::Ultra));
    TqQualitySettings::table.fogQuality = kept;
}

// A disabled level info no longer follows scene loads.
TEST(LaterLevelInfo, ADisabledLevelInfoLeavesTheFogOfLaterLoads)
{
    const eQualityLevel kept = TqQualitySettings::table.fogQuality;
    test::TestWorld world;
    TqQualitySettings::table.fogQuality = eQualityLevel::Min;
    auto* levelInfo = engine::SceneObject::Create("LevelInfo")->AddComponent<TqLevelInfo>();
    engine::DontDestroyOnLoad(&levelInfo->GetSceneObject());
    levelInfo->SetEnabled(false);
    engine::SceneManager::RegisterBuilder("FoggyTrack", [](engine::Scene&) { engine::RenderSettings::SetFog(true); });

    engine::SceneManager::LoadScene("FoggyTrack");
    world.Step();

    EXPECT_TRUE(engine::RenderSettings::Fog());
    TqQualitySettings::table.fogQuality = kept;
}

} // namespace
