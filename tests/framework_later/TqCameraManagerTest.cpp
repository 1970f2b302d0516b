/*
 * Tests how a camera manager picks among viewpoints that may refuse activation. The fixture puts a
 * camera and a manager on one object, and Fill creates viewpoints, sets their refusal and hands
 * them to the manager, which shows index 0 first. The tests then step, select, add or remove, and
 * read back the index, a viewpoint's active state or its activation count.
 */
#include "framework_later/TqCameraManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include "framework_later/TqCameraViewpoint.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TqGameplay::TqCameraManager;
using TqGameplay::TqCameraViewpoint;

// A viewpoint that may refuse to become active and counts its activations.
class SearchViewpoint : public TqCameraViewpoint
{
    ENGINE_CLASS(SearchViewpoint)

public:
    bool CanBecomeActive() override { return canBecomeActive; }
    TqGameplay::TqCameraViewpointInfo OnBecomeActive() override
    {
        ++activations;
        return CurrentViewpointInfo;
    }

    bool canBecomeActive = true;
    int activations = 0;
};

const engine::ClassInfo& SearchViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SearchViewpoint, TqCameraViewpoint>("LaterCameraTest.SearchViewpoint").Build();
    return info;
}

class TqGameplayCameraManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* object = engine::SceneObject::Create("Camera");
        camera = object->AddComponent<engine::Camera>();
        manager = object->AddComponent<TqCameraManager>();
    }

    // Viewpoints V0..Vn-1, refusing where aRefuses has a true.
    void Fill(std::vector<bool> aRefuses)
    {
        for (std::size_t i = 0; i < aRefuses.size(); ++i)
        {
            auto* view = engine::SceneObject::Create("V" + std::to_string(i))->AddComponent<SearchViewpoint>();
            // Set before the manager receives the list, so refusal holds from the first search on.
            view->canBecomeActive = !aRefuses[i];
            views.push_back(view);
        }
        // A vector of derived pointers does not convert to a vector of base pointers, so a new one
        // is built from the range.
        manager->SetViewpoints(std::vector<TqCameraViewpoint*>(views.begin(), views.end()));
    }

    test::TestWorld world;
    engine::Camera* camera = nullptr;
    TqCameraManager* manager = nullptr;
    std::vector<SearchViewpoint*> views;
};

TEST_F(TqGameplayCameraManagerTest, NextSkipsRefusingViewpointsAndWrapsPreviousWrapsBack)
{
    Fill({false, true, false, true});
    EXPECT_TRUE(camera->IsEnabled());
    manager->GoToNextViewpoint();
    // From 0, V1 refuses and V2 accepts.
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 2);
    manager->GoToNextViewpoint();
    // From 2, V3 refuses and the search wraps round to V0.
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 0);
    manager->GoToPreviousViewpoint();
    // V3 refuses too, yet it is shown: stepping back does not skip as stepping forward does.
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 3);

    // The only viewpoint able to become active stays, not restarted.
    views[2]->canBecomeActive = false;
    manager->SetCurrentViewpoint(0);
    // Taken after the explicit switch to V0, which is an activation itself. The search then passes
    // V1, V2 and V3 and comes back to V0.
    const int activations = views[0]->activations;
    manager->GoToNextViewpoint();
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 0);
    EXPECT_EQ(views[0]->activations, activations);
}

TEST_F(TqGameplayCameraManagerTest, WhenNoneCanBecomeActiveTheLastCandidateTriedIsShown)
{
    // Three refusing viewpoints from index 0: the search tries 1, 2, 0, 1, 2 and
    // shows 2.
    Fill({true, true, true});
    manager->GoToNextViewpoint();
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 2);
    EXPECT_TRUE(views[2]->IsActive());
    EXPECT_FALSE(views[0]->IsActive());
    // From 2 the last candidate is 1.
    manager->GoToNextViewpoint();
    // Five tries again: 0, 1, 2, 0, 1.
    EXPECT_EQ(manager->GetActiveViewpointIndex(), 1);
}

TEST_F(TqGameplayCameraManagerTest, RemovingTheShownViewpointMovesOnAndOutOfRangeChangesNothing)
{
    Fill({false, false, false});
    manager->AddViewpoint(views[0]);
    // The list is now V0, V1, V2, V0: duplicates are kept.
    EXPECT_EQ(manager->Viewpoints().size(), 4u);
    manager->SetCurrentViewpoint(5);
    // Index 5 is past the last index, 3, so V0 stays shown.
    EXPECT_EQ(manager->GetActiveViewpoint(), views[0]);
    manager->RemoveViewpoint(views[0]);
    // Both entries of V0 go in one call, which takes the size from 4 to 2.
    EXPECT_EQ(manager->Viewpoints().size(), 2u);
    EXPECT_FALSE(views[0]->IsActive());
    EXPECT_EQ(manager->GetActiveViewpoint(), views[1]);

    // A viewpoint shown by two managers stays active until both have left it.
    auto* second = engine::SceneObject::Create("Second")->AddComponent<TqCameraManager>();
    // An empty manager shows the first viewpoint it is given, so V1 is now shown by two managers.
    second->AddViewpoint(views[1]);
    manager->SetCurrentViewpoint(views[2]);
    EXPECT_TRUE(views[1]->IsActive());
    second->RemoveViewpoint(views[1]);
    EXPECT_FALSE(views[1]->IsActive());
}

} // namespace
