#pragma once

#include "framework/TqOverscanHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Camera;
class Renderer;
class SceneObject;
} // namespace engine

// The screens' TV fitting on top of the framework's overscan helper: whether this device
// crops the picture, and moves of controls named by their path under a layout root, so
// that a screen fits its own controls and never a namesake in another scene.
class UIOverscan
{
public:
    using eOverscanAxis = Tq_GameplayFramework::Support::eOverscanAxis;

    static bool DeviceHasOverscan();
    // The camera that measures for the first active object of that name, or null.
    static const engine::Camera* CameraNamed(std::string_view aName);
    // The object's camera; a sprite kit camera gets a switched-off orthographic one that
    // sees what it sees, kept in step with it.
    static engine::Camera* MeasuringCamera(engine::SceneObject& aObject);
    // Gives the object's camera the TV's overscan size; a sprite kit camera follows it.
    static void ResizeForOverscan(engine::SceneObject& aObject);
    // The renderer at the path under the root (anywhere when the root is null or lacks it);
    // a sprite kit control measures by its rectangle.
    static engine::Renderer* RendererAt(const engine::SceneObject* aRoot, const std::string& aPath);
    static void MoveInside(const engine::Camera& aCamera, const engine::SceneObject* aRoot, const std::string& aPath,
                           eOverscanAxis aAxis);
    // Fits each of the inside members and carries the whole group along by its moves; then
    // any member still outside is fitted alone.
    static void MoveGroupInside(const engine::Camera& aCamera, const engine::SceneObject* aRoot,
                                const std::vector<std::string>& aGroup, const std::vector<std::string>& aInside,
                                eOverscanAxis aAxis);

private:
    // Straight inside by its overhang on the axes, however far out it stands.
    static void FitAlone(const engine::Camera& aCamera, engine::Renderer& aRenderer, eOverscanAxis aAxis);
};
