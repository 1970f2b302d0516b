#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace engine
{
class Camera;
class SceneObject;
} // namespace engine

// The game's static utilities: UI touch rectangles, small geometry, hierarchy switches,
// time texts, unit conversions, name and e-mail checks, and logs of what is loaded.
class GameUtil
{
public:
    // Set by DomainMapper when IsValidEmail meets a domain it cannot convert.
    static inline bool invalidAddress = false;

    // Screen geometry of the orthographic UI camera (the sprite kit's UI camera when none is given).
    static engine::Vector3 GetNormScreenPosition(engine::Vector3 v3Position, const engine::Camera* camera = nullptr);
    static float GetScreenToWorldRatio(const engine::Camera* camera = nullptr);
    // A quarter of the inverse of GetScreenToWorldRatio, as the game has always computed it.
    static float GetWorldToScreenRatio();
    static engine::Rect CreateRectAroundUIShape(engine::Vector3 v3CenterPosition, float width, float height,
                                                float scaleX = 1.0f, float scaleY = 1.0f,
                                                const engine::Camera* camera = nullptr);
    static engine::Rect CreateRectAroundUIFlippedShape(engine::Vector3 v3PositionBottomLeft, float width, float height,
                                                       float scaleX = 1.0f, float scaleY = 1.0f,
                                                       const engine::Camera* camera = nullptr);

    // The point of segment vA-vB nearest to vPoint; the zero vector for a segment shorter than 1e-4.
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint, float& t,
                                              float& tNorm);
    static float ClampAngle(float angle, float min, float max);

    static engine::SceneObject* FindChildByName(engine::SceneObject* parentGO, const std::string& childName);
    static void SetActiveRecursively(engine::SceneObject* go, bool active);

    // "mm:ss", with includeMilli ":xx" after it.
    static std::string getFormattedTime(float currentTime, bool includeMilli = false);
    // "m:ss".
    static std::string GetFormatedTimeForAchievement(int currentTime);
    // "hh:mm:ss", the hours modulo 60.
    static std::string GetFormatedTimeForLB(int currentTime);

    // Rounded to the nearest whole number, halves to even.
    static int FtToMeter(int ft);
    static int MileToKm(int ft);

    // The name with every character that is not a letter, digit or underscore removed.
    static std::string ValidateName(std::string_view name);
    // No character above U+0080.
    static bool ContainsOnlyASCIICharacter(std::string_view input);
    static bool IsValidEmail(std::string_view strIn);
    // The at sign and the ASCII form (IDNA) of the domain after it; a domain IDNA refuses
    // is kept and sets invalidAddress.
    static std::string DomainMapper(std::string_view match);

    static std::string GetUUID();
    static std::string GetSavedUDID();
    static engine::Color NormalizeColor(float r, float g, float b, float a);

    // One line per kind of loaded object with its count: all, textures, audio clips,
    // meshes, materials, scene objects, components.
    static void ShowAssetsLog();
    // "name_WxH" of each distinct main texture of the scene's renderers' shared materials.
    static void ShowTextureLog();
};
