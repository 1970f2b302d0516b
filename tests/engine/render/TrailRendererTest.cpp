/*
 * Checks three parts that work frame by frame or depend on device support: trails, camera image
 * effects and render textures. Two small subclasses record what the engine calls, the trail's emit
 * hooks and the textures passed to an effect. The tests step a world and compare those records
 * with the visible state. Support is switched by static flags, which the tests turn back on after
 * use.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffectBase.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::Vector3;

// Counts the emit hooks so the state changes can be checked.
class HookedTrail : public engine::TrailRenderer
{
public:
    int starts = 0;
    int stops = 0;

protected:
    void OnStartEmit() override { ++starts; }
    void OnStopEmit() override { ++stops; }
};

// Notes the textures of each call and then hands them to the base class, so the normal pass still
// runs. The pointers are not owned.
class RenderImageProbe : public engine::ImageEffectBase
{
public:
    void OnRenderImage(engine::RenderTexture* aSource, engine::RenderTexture* aDestination) override
    {
        sources.push_back(aSource);
        destinations.push_back(aDestination);
        ImageEffectBase::OnRenderImage(aSource, aDestination);
    }

    std::vector<engine::RenderTexture*> sources;
    std::vector<engine::RenderTexture*> destinations;
};

TEST(TrailRendererTest, LaysPointsByDistanceIntoARingAndAgesThemOut)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Trail");
    auto* trail = object->AddComponent<HookedTrail>();
    trail->minVertexDistance = 0.5f;
    trail->maxNumberOfPoints = 4;
    trail->trailData.lifeTime = 1.0f;
    // The object moves 0.25 a frame, from 0 to 2.25, and a point needs a distance of 0.5. Points
    // fall at 0, 0.5, 1, 1.5 and 2, numbered 0 to 4; the last step is only 0.25 further on and
    // adds none. The ring of four then drops the one at 0.
    for (int i = 0; i < 10; ++i)
    {
        object->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.25f * static_cast<float>(i)));
        world.Step();
    }
    EXPECT_EQ(trail->starts, 1);
    EXPECT_EQ(trail->PointsLaid(), 5) << "one point each 0.5 m";
    ASSERT_EQ(trail->ActivePoints().size(), 4u) << "the ring keeps the newest four";
    EXPECT_EQ(trail->ActivePoints().back()->position, Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(trail->ActivePoints().back()->pointNumber, 4);

    // Switching emission off takes effect on the next step: the stop hook runs once and the points
    // move from the active trail to a fading one.
    trail->emit = false;
    world.Step();
    EXPECT_EQ(trail->stops, 1);
    EXPECT_TRUE(trail->ActivePoints().empty());
    EXPECT_EQ(trail->FadingTrailCount(), 1u) << "the stopped trail fades";
    // Sixty frames of 0.02 s are 1.2 s, longer than the lifetime of 1 s.
    world.Step(60);
    EXPECT_EQ(trail->FadingTrailCount(), 0u) << "gone after its points' lifetime";
}

TEST(TrailRendererTest, ColourAndWidthFollowThePointsLife)
{
    test::TestWorld world;
    auto* trail = engine::SceneObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    trail->trailData.lifeTime = 2.0f;
    trail->trailData.simpleSizeOverLifeStart = 1.0f;
    trail->trailData.simpleSizeOverLifeEnd = 0.0f;
    trail->SetOpacity(0.5f);
    engine::TrailPoint point;
    // The point is 1 s into a life of 2 s, so it is halfway: the width runs from 1 to 0 and stands
    // at 0.5, and the alpha is 0.5 × 0.5 = 0.25.
    point.timeActive = 1.0f;
    EXPECT_FLOAT_EQ(trail->GetVertWidth(point), 0.5f);
    EXPECT_FLOAT_EQ(trail->GetPointColor(point).a, 0.25f) << "half faded, times the trail's opacity";
}

TEST(ImageEffectTest, TheCameraChainsItsEffectsAndAnUnsupportedOneTurnsOff)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    auto* first = object->AddComponent<RenderImageProbe>();
    auto* second = object->AddComponent<RenderImageProbe>();
    // The shaders are named before the first step, since an effect that has none by then is turned
    // off.
    first->shader = "Hidden/First";
    second->shader = "Hidden/Second";
    world.Step();
    ASSERT_EQ(first->sources.size(), 1u);
    EXPECT_EQ(second->sources[0], first->destinations[0]) << "each effect reads the previous one's output";
    EXPECT_EQ(first->sources[0]->width, camera->PixelWidth());
    ASSERT_NE(first->GetMaterial(), nullptr);
    EXPECT_EQ(first->GetMaterial()->GetShader()->GetName(), "Hidden/First");

    // Two effects are already running when support goes away. The single warning expected below
    // belongs to the late one, which is disabled on its first step.
    engine::ImageEffectBase::SetSupported(false);
    auto* late = object->AddComponent<RenderImageProbe>();
    late->shader = "Hidden/Late";
    world.Step();
    EXPECT_FALSE(late->IsEnabled());
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "not supported"), 1);

    auto* blind = engine::SceneObject::Create("Other")->AddComponent<RenderImageProbe>();
    // The flag is static and not tied to this camera, so it is switched back on before the test
    // ends.
    engine::ImageEffectBase::SetSupported(true);
    world.Step();
    EXPECT_FALSE(blind->IsEnabled()) << "an effect without a shader is off";
}

TEST(RenderTextureTest, UnsupportedDevicesCreateNothing)
{
    test::TestWorld world;
    engine::RenderTexture texture(64, 64, 0);
    engine::RenderTexture::SetSupported(false);
    EXPECT_FALSE(texture.Create());
    engine::RenderTexture::SetSupported(true);
    // A failed Create doesn't spoil the texture: the same object succeeds once support is back.
    EXPECT_TRUE(texture.Create());
    engine::RenderTexture* temporary = engine::RenderTexture::GetTemporary(16, 16);
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 1u);
    // The count of temporaries rises with GetTemporary and falls back when the texture is
    // released, so each one taken must be given back.
    engine::RenderTexture::ReleaseTemporary(temporary);
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0u);
}

} // namespace
