#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Component;
class Culture;
class KitButton;
class SceneObject;
class Texture;
} // namespace engine

// Static helpers of the menu screens: child lookup and button wiring, player names,
// time texts, analytics and geometry.
class Utils
{
public:
    // Depth first, the parent itself first; inactive objects only when asked.
    static engine::SceneObject* FindChildByName(engine::SceneObject* parentGO, std::string_view childName,
                                                bool includeInactive);
    static engine::KitButton* QuickButtonSetup(engine::SceneObject* parent, std::string_view childName,
                                               engine::Component* scriptWithMethodToInvoke,
                                               std::string_view methodToInvoke, bool includeInactive);
    static engine::KitButton* QuickButtonSetup(engine::SceneObject* parent, std::string_view childName,
                                               engine::Component* scriptWithMethodToInvoke,
                                               std::string_view methodToInvoke, engine::Vector3 touchScaleFactor,
                                               bool includeInactive);
    static void TrySetChildActive(engine::SceneObject* parentGO, std::string_view childName, bool isActive,
                                  bool includeInactive);
    static void TrySetTqTextControllerColor(engine::SceneObject* root, std::string_view childName, engine::Color col);

    static float TimeLengthFromFrame(float frameNum, float totalFrame, float timeLength);
    // "mm:ss:hh" or "mm:ss"; minutes are not capped.
    static std::string getFormattedTime(float currentTime, bool includeMilli);
    static engine::Texture* LoadTexture(std::string_view path);

    static bool IsWordProfanity(std::string_view word);
    static bool ContainsOnlyASCIICharacter(std::string_view input);
    // Letters of any script, digits and underscores, at most 12 UTF-16 units.
    static std::string ValidateName(std::string_view name);
    static bool IsValidPlayerName(std::string_view name);

    static void LogEvent(const std::string& aEventName);
    static void LogEventWithParameter(const std::string& aEventName, const std::string& aParameterName,
                                      const std::string& aParameterValue);
    static std::string GetUUID();
    // A degenerate segment (vA == vB) gives vA with tNorm 0.
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint,
                                              float& tNorm);

    // The culture of the current language: numbers the player reads are written in it,
    // stored and parsed ones in the invariant culture.
    static const engine::Culture& LanguageCulture();
    // A count in "N0" form (digit groups, no decimals) of the current language's culture.
    static std::string FormatN0(std::int64_t aValue);

    // The text on one line, as a report prints a label: a line break with any spaces around
    // it becomes one space, or none where the wrap cut a word of a script written without
    // spaces (Chinese, Japanese: no space at the break, such characters on both sides).
    // Breaks at the start or the end are dropped.
    static std::string JoinLines(std::string_view aText);

    // The word-character test of "\W+" splitting (see Utils.cpp).
    static bool IsWordCharacter(char32_t aCodePoint);
};
