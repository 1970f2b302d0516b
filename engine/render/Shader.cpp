/*
 * Hands out shaders by name and keeps the global shader values and keywords. The values and
 * keywords live in RenderState and start empty with each fresh state, while the shaders sit in a
 * static map that outlasts engines. Each value type has its own map, so SetGlobalInt on a name
 * leaves GetGlobalFloat on that name at 0.
 */
#include "engine/render/Shader.h"

#include "engine/render/RenderState.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine
{

namespace
{

// Looks a name up without adding it, so reading an unset global leaves the map unchanged. The maps
// compare with std::less<>, which lets find take the string_view without building a string. The
// result is a copy.
template <class Map, class T>
T ValueOr(const Map& aMap, std::string_view aName, T aDefault)
{
    const auto found = aMap.find(aName);
    return found == aMap.end() ? aDefault : found->second;
}

} // namespace

Shader::Shader(std::string aName)
    : m_name(std::move(aName))
{
}

// Makes the shader on the first request, so a non-empty name is never reported as unknown; only an
// empty one gives null. Entries are not erased and std::map does not move its nodes, so the
// pointer stays valid until the program's statics are destroyed, and equal names give the same
// pointer.
const Shader* Shader::Find(std::string_view aName)
{
    if (aName.empty())
    {
        return nullptr;
    }
    static std::map<std::string, Shader, std::less<>> shaders;
    auto found = shaders.find(aName);
    if (found == shaders.end())
    {
        found = shaders.emplace(std::string(aName), Shader(std::string(aName))).first;
    }
    return &found->second;
}

void Shader::SetGlobalFloat(std::string_view aName, float aValue)
{
    RenderState::Get().globalFloats.insert_or_assign(std::string(aName), aValue);
}

float Shader::GetGlobalFloat(std::string_view aName)
{
    return ValueOr(RenderState::Get().globalFloats, aName, 0.0f);
}

void Shader::SetGlobalInt(std::string_view aName, int aValue)
{
    RenderState::Get().globalInts.insert_or_assign(std::string(aName), aValue);
}

int Shader::GetGlobalInt(std::string_view aName)
{
    return ValueOr(RenderState::Get().globalInts, aName, 0);
}

void Shader::SetGlobalColor(std::string_view aName, Color aValue)
{
    RenderState::Get().globalColors.insert_or_assign(std::string(aName), aValue);
}

Color Shader::GetGlobalColor(std::string_view aName)
{
    return ValueOr(RenderState::Get().globalColors, aName, Color::Clear());
}

void Shader::SetGlobalVector(std::string_view aName, Vector4 aValue)
{
    RenderState::Get().globalVectors.insert_or_assign(std::string(aName), aValue);
}

Vector4 Shader::GetGlobalVector(std::string_view aName)
{
    return ValueOr(RenderState::Get().globalVectors, aName, Vector4());
}

void Shader::SetGlobalTexture(std::string_view aName, Texture* aTexture)
{
    RenderState::Get().globalTextures.insert_or_assign(std::string(aName), Ref<Texture>(aTexture));
}

Texture* Shader::GetGlobalTexture(std::string_view aName)
{
    return ValueOr(RenderState::Get().globalTextures, aName, Ref<Texture>()).Get();
}

void Shader::EnableKeyword(std::string_view aKeyword)
{
    // A set, not a counter: after enabling a keyword twice, one DisableKeyword turns it off.
    RenderState::Get().keywords.emplace(aKeyword);
}

void Shader::DisableKeyword(std::string_view aKeyword)
{
    auto& keywords = RenderState::Get().keywords;
    const auto found = keywords.find(aKeyword);
    // A keyword that is not enabled is ignored; erasing the end iterator would be undefined.
    if (found != keywords.end())
    {
        keywords.erase(found);
    }
}

bool Shader::IsKeywordEnabled(std::string_view aKeyword)
{
    return RenderState::Get().keywords.contains(aKeyword);
}

std::vector<std::string> Shader::EnabledKeywords()
{
    const auto& keywords = RenderState::Get().keywords;
    // A copy in the set's sorted order, not the order of enabling; later keyword changes do not
    // reach it.
    return {keywords.begin(), keywords.end()};
}

} // namespace engine
