/*
 * Registers the outfit's fields for reflection and derives its texts and texture path from two
 * stored strings. The texts come from the localization key and the path from the id, and both are
 * worked out again at every call, so a changed field shows at the next call.
 */
#include "content/SnowboardOutfitDefinition.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"

namespace
{
constexpr std::string_view KEY_PREFIX = "char_selection_outfit_";
constexpr std::string_view TEXTURE_FOLDER = "Textures/Characters/";

std::string Localized(const std::string& aKey, std::string_view aSuffix)
{
    // With the key "red" and the suffix "_title" the text looked up is
    // char_selection_outfit_red_title.
    return engine::Localization::Instance().Get(std::string(KEY_PREFIX) + aKey + std::string(aSuffix));
}
} // namespace

const engine::ClassInfo& SnowboardOutfitDefinition::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardOutfitDefinition, SnowboardDefinition>("SnowboardOutfitDefinition")
            .Field("id", &SnowboardOutfitDefinition::id)
            .Field("price", &SnowboardOutfitDefinition::price)
            .Field("localizationKey", &SnowboardOutfitDefinition::localizationKey)
            .Field("isDefaultUnlocked", &SnowboardOutfitDefinition::isDefaultUnlocked)
            .Field("localyticName", &SnowboardOutfitDefinition::localyticName)
            .Field("isStockItem", &SnowboardOutfitDefinition::isStockItem)
            .Build();
    return info;
}

std::string SnowboardOutfitDefinition::Name() const
{
    return Localized(localizationKey, "_title");
}

std::string SnowboardOutfitDefinition::Description() const
{
    return Localized(localizationKey, "_desc");
}

std::string SnowboardOutfitDefinition::Color() const
{
    return Localized(localizationKey, "_color");
}

std::string SnowboardOutfitDefinition::TexturePath() const
{
    // The id is appended as it stands, without a file extension, so renaming an id also changes
    // which texture is asked for.
    return std::string(TEXTURE_FOLDER) + id;
}
