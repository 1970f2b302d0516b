/*
 * Keeps a material's properties in four lists, one per value type, each searched by name. The
 * getters go through FindEntry and fall back to a zero-like value, while the setters go through
 * Store, which overwrites or appends. The int and the main colour and texture accessors are thin
 * layers over these. The shader is held by name and looked up when asked for, and keywords form a
 * plain list that EnableKeyword keeps free of repeats.
 */
#include "engine/render/Material.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(Material);

namespace
{

// Works on const and mutable lists alike.
template <class Entries>
auto FindEntry(Entries& aEntries, std::string_view aName) -> decltype(&*aEntries.begin())
{
    // A linear search with an exact, case-sensitive match; if loaded data repeats a name, the
    // first entry wins.
    const auto found =
        std::find_if(aEntries.begin(), aEntries.end(), [aName](const auto& aEntry) { return aEntry.name == aName; });
    // The pointer leads into the vector itself, so use it before anything is added to that list:
    // growth may move the entries.
    return found == aEntries.end() ? nullptr : &*found;
}

template <class Entry, class T>
void Store(std::vector<Entry>& aEntries, std::string_view aName, T aValue)
{
    // Overwriting in place keeps a name to one entry per list: setting "_Color" twice leaves one
    // record with the second value. Appending instead would leave readers on the old one, as
    // FindEntry stops at the first match.
    if (Entry* entry = FindEntry(aEntries, aName))
    {
        entry->value = std::move(aValue);
        return;
    }
    Entry& added = aEntries.emplace_back();
    added.name = std::string(aName);
    added.value = std::move(aValue);
}

} // namespace

const ClassInfo& MaterialFloat::StaticClass()
{
    static const ClassInfo info = ClassBuilder<MaterialFloat>("Engine.MaterialFloat")
                                      .Field("name", &MaterialFloat::name)
                                      .Field("value", &MaterialFloat::value)
                                      .Build();
    return info;
}

const ClassInfo& MaterialColor::StaticClass()
{
    static const ClassInfo info = ClassBuilder<MaterialColor>("Engine.MaterialColor")
                                      .Field("name", &MaterialColor::name)
                                      .Field("value", &MaterialColor::value)
                                      .Build();
    return info;
}

const ClassInfo& MaterialVector::StaticClass()
{
    static const ClassInfo info = ClassBuilder<MaterialVector>("Engine.MaterialVector")
                                      .Field("name", &MaterialVector::name)
                                      .Field("value", &MaterialVector::value)
                                      .Build();
    return info;
}

const ClassInfo& MaterialTexture::StaticClass()
{
    static const ClassInfo info = ClassBuilder<MaterialTexture>("Engine.MaterialTexture")
                                      .Field("name", &MaterialTexture::name)
                                      .Field("value", &MaterialTexture::value)
                                      .Build();
    return info;
}

const ClassInfo& Material::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Material, Asset>("Engine.Material")
                                      .Field("shader", &Material::shader)
                                      .Field("floats", &Material::floats)
                                      .Field("colors", &Material::colors)
                                      .Field("vectors", &Material::vectors)
                                      .Field("textures", &Material::textures)
                                      .Field("shaderKeywords", &Material::shaderKeywords)
                                      .Field("renderQueue", &Material::renderQueue)
                                      .Build();
    return info;
}

Material::Material(const Shader* aShader)
{
    SetShader(aShader);
}

Material::Material(const Material& aOther)
    : Asset()
    , shader(aOther.shader)
    , floats(aOther.floats)
    , colors(aOther.colors)
    , vectors(aOther.vectors)
    , textures(aOther.textures)
    , shaderKeywords(aOther.shaderKeywords)
    , renderQueue(aOther.renderQueue)
{
    // The base is default-constructed, so the name has to be carried over here. The initialiser
    // list is written by hand too: a new field must be added to it or copies will lose it.
    SetName(aOther.GetName());
}

const Shader* Material::GetShader() const
{
    // Looked up by name on each call, so a changed shader string takes effect without further
    // steps.
    return Shader::Find(shader);
}

void Material::SetShader(const Shader* aShader)
{
    // Null clears the name; the property values and keywords stay as they are when the shader
    // changes.
    shader = aShader ? aShader->GetName() : std::string();
}

bool Material::HasProperty(std::string_view aName) const
{
    // The lists are independent, so one name can sit in several of them; a hit in any one is
    // enough, whatever its type or value.
    return FindEntry(floats, aName) || FindEntry(colors, aName) || FindEntry(vectors, aName) ||
           FindEntry(textures, aName);
}

float Material::GetFloat(std::string_view aName) const
{
    const MaterialFloat* entry = FindEntry(floats, aName);
    return entry ? entry->value : 0.0f;
}

void Material::SetFloat(std::string_view aName, float aValue)
{
    Store(floats, aName, aValue);
}

int Material::GetInt(std::string_view aName) const
{
    // The cast drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
    return static_cast<int>(GetFloat(aName));
}

void Material::SetInt(std::string_view aName, int aValue)
{
    // A float holds whole numbers exactly up to 16777216; 16777217 would read back as 16777216.
    SetFloat(aName, static_cast<float>(aValue));
}

Color Material::GetColor(std::string_view aName) const
{
    const MaterialColor* entry = FindEntry(colors, aName);
    // An unset colour reads as clear, not as the white that a new MaterialColor record starts
    // with.
    return entry ? entry->value : Color::Clear();
}

void Material::SetColor(std::string_view aName, Color aValue)
{
    Store(colors, aName, aValue);
}

Vector4 Material::GetVector(std::string_view aName) const
{
    const MaterialVector* entry = FindEntry(vectors, aName);
    return entry ? entry->value : Vector4();
}

void Material::SetVector(std::string_view aName, Vector4 aValue)
{
    Store(vectors, aName, aValue);
}

Texture* Material::GetTexture(std::string_view aName) const
{
    const MaterialTexture* entry = FindEntry(textures, aName);
    return entry ? entry->value.Get() : nullptr;
}

void Material::SetTexture(std::string_view aName, Texture* aTexture)
{
    // Setting null still stores an entry, so HasProperty then answers true while GetTexture
    // returns null.
    Store(textures, aName, Ref<Texture>(aTexture));
}

void Material::EnableKeyword(std::string_view aKeyword)
{
    if (!IsKeywordEnabled(aKeyword))
    {
        shaderKeywords.emplace_back(aKeyword);
    }
}

void Material::DisableKeyword(std::string_view aKeyword)
{
    // Removes every occurrence, so repeats that came in through data go too; an absent keyword is
    // no error.
    std::erase(shaderKeywords, aKeyword);
}

bool Material::IsKeywordEnabled(std::string_view aKeyword) const
{
    return std::find(shaderKeywords.begin(), shaderKeywords.end(), aKeyword) != shaderKeywords.end();
}

} // namespace engine
