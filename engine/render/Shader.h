#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Texture;

// A shader by name, plus the global shader state (values by name and keywords) that
// every material sees. Headless: no code is compiled, so every non-empty name names a
// shader; the globals are plain state for tests to read. The globals reset with each
// new engine.
class Shader
{
public:
    explicit Shader(std::string aName);

    // The shared shader of that name (kept for the whole process); null for an empty name.
    static const Shader* Find(std::string_view aName);
    const std::string& GetName() const { return m_name; }

    // Unset globals read as zero (a clear colour, a zero vector, no texture).
    static void SetGlobalFloat(std::string_view aName, float aValue);
    static float GetGlobalFloat(std::string_view aName);
    static void SetGlobalInt(std::string_view aName, int aValue);
    static int GetGlobalInt(std::string_view aName);
    static void SetGlobalColor(std::string_view aName, Color aValue);
    static Color GetGlobalColor(std::string_view aName);
    static void SetGlobalVector(std::string_view aName, Vector4 aValue);
    static Vector4 GetGlobalVector(std::string_view aName);
    // The texture is held weakly: a destroyed texture reads as none.
    static void SetGlobalTexture(std::string_view aName, Texture* aTexture);
    static Texture* GetGlobalTexture(std::string_view aName);

    static void EnableKeyword(std::string_view aKeyword);
    static void DisableKeyword(std::string_view aKeyword);
    static bool IsKeywordEnabled(std::string_view aKeyword);
    // In name order.
    static std::vector<std::string> EnabledKeywords();

private:
    std::string m_name;
};

} // namespace engine
