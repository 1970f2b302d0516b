/*
 * Gives popup tests a scene with a UI camera, the real popup screen and a target that records
 * callbacks. Callbacks are passed to the popup as text and matched to the methods registered in
 * PopupTarget's class info, which lets a test check the names and their order in one list. The
 * layout path and the popup events are static, so the fixture sets them up and puts them back
 * around each test.
 */
#pragma once

#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitCamera.h"

#include "content/SnowboardConst.h"
#include "support/TestWorld.h"
#include "ui/PopUpController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test
{

// Records the popup callbacks it receives by name, in order.
class PopupTarget : public engine::Component
{
    ENGINE_CLASS(PopupTarget)

public:
    void Done() { calls.push_back("Done"); }
    void Yes() { calls.push_back("Yes"); }
    void No() { calls.push_back("No"); }
    // The argument is joined to the name, so one string shows both the callback and the text it
    // was given.
    void Confirm(std::string aText) { calls.push_back("Confirm:" + aText); }
    void Cancel() { calls.push_back("Cancel"); }
    std::vector<std::string> calls;
};

// Inline because several test files include this header, and a plain definition would then exist
// more than once. The names registered here are the ones tests pass as callbacks; a new callback
// needs an entry here as well as a method.
inline const engine::ClassInfo& PopupTarget::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<PopupTarget, engine::Component>("Tests.PopupTarget")
                                              .Method("Done", &PopupTarget::Done)
                                              .Method("Yes", &PopupTarget::Yes)
                                              .Method("No", &PopupTarget::No)
                                              .Method("Confirm", &PopupTarget::Confirm)
                                              .Method("Cancel", &PopupTarget::Cancel)
                                              .Build();
    return info;
}

// The layout folder as the global initialisation leaves it, for the test's life.
struct LayoutFolder
{
    LayoutFolder() { SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/"; }
    ~LayoutFolder() { SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/"; }
    // No copies: the destructor of a copy would put the path back while the original still needs
    // it.
    LayoutFolder(const LayoutFolder&) = delete;
    LayoutFolder& operator=(const LayoutFolder&) = delete;
};

// A UI camera and the popup screen with its real layout.
class PopupFixture : public ::testing::Test
{
protected:
    // The width matches the 1280 layout folder, which the layouts member has already set by the
    // time this body runs. GetInstance comes after the popup screen is created, as it would give
    // null before.
    PopupFixture()
    {
        engine::Screen::SetResolution(1280, 720, false);
        engine::SceneObject::Create("UICamera")->AddComponent<engine::KitCamera>();
        engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
        popup = PopUpController::GetInstance();
        target = engine::SceneObject::Create("Target")->AddComponent<PopupTarget>();
    }
    // The listeners are static and capture locals of the finished test, so they must not outlive
    // it.
    ~PopupFixture() override
    {
        PopUpController::onPopupOpen.Clear();
        PopUpController::onPopupDone.Clear();
    }

    // An empty reference counts as not shown, so a button that the layout doesn't have passes a
    // check for being hidden.
    static bool Shown(const engine::Ref<engine::SceneObject>& aObject)
    {
        return aObject && aObject->IsActiveInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& aComponent)
    {
        return aComponent && aComponent->GetSceneObject().IsActiveInHierarchy();
    }

    // Declared before the world, so the path is set before the world is built and put back after
    // it is gone.
    LayoutFolder layouts;
    TestWorld world;
    // Plain pointers to components that belong to scene objects; the fixture doesn't delete them.
    PopUpController* popup = nullptr;
    PopupTarget* target = nullptr;
};

} // namespace test
