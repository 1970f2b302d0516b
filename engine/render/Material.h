#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Shader;

struct MaterialFloat
{
    ENGINE_RECORD(MaterialFloat)

    std::string name;
    float value = 0.0f;
};

struct MaterialColor
{
    ENGINE_RECORD(MaterialColor)

    std::string name;
    Color value = Color::White();
};

struct MaterialVector
{
    ENGINE_RECORD(MaterialVector)

    std::string name;
    Vector4 value;
};

struct MaterialTexture
{
    ENGINE_RECORD(MaterialTexture)

    std::string name;
    Ref<Texture> value;
};

// A shader name plus property values by name and local keywords. Headless a shader
// declares no properties, so a material has exactly the properties set on it (in code
// or data); an unset property reads as zero (clear, none). Materials are assets or
// per-renderer copies (see Renderer::GetMaterial).
class Material : public Asset
{
    ENGINE_CLASS(Material)

public:
    Material() = default;
    explicit Material(const Shader* aShader);
    // A copy of every value, under the same name.
    Material(const Material& aOther);
    Material& operator=(const Material&) = delete;

    const Shader* GetShader() const;
    void SetShader(const Shader* aShader);

    bool HasProperty(std::string_view aName) const;
    float GetFloat(std::string_view aName) const;
    void SetFloat(std::string_view aName, float aValue);
    // Stored as a float, as the shaders see it.
    int GetInt(std::string_view aName) const;
    void SetInt(std::string_view aName, int aValue);
    Color GetColor(std::string_view aName) const;
    void SetColor(std::string_view aName, Color aValue);
    Vector4 GetVector(std::string_view aName) const;
    void SetVector(std::string_view aName, Vector4 aValue);
    Texture* GetTexture(std::string_view aName) const;
    void SetTexture(std::string_view aName, Texture* aTexture);

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor(COLOR_PROPERTY); }
    void SetColor(Color aValue) { SetColor(COLOR_PROPERTY, aValue); }
    Texture* GetMainTexture() const { return GetTexture(MAIN_TEXTURE_PROPERTY); }
    void SetMainTexture(Texture* aTexture) { SetTexture(MAIN_TEXTURE_PROPERTY, aTexture); }

    void EnableKeyword(std::string_view aKeyword);
    void DisableKeyword(std::string_view aKeyword);
    bool IsKeywordEnabled(std::string_view aKeyword) const;

    static constexpr std::string_view COLOR_PROPERTY = "_Color";
    static constexpr std::string_view MAIN_TEXTURE_PROPERTY = "_MainTex";

    // The shader's name.
    std::string shader;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialVector> vectors;
    std::vector<MaterialTexture> textures;
    std::vector<std::string> shaderKeywords;
    // -1: the shader's own queue.
    int renderQueue = -1;
};

} // namespace engine
