/*
 * Describes the menu settings to the reflection system: each string is the name under which one
 * member can be reached, and the description is built once, on the first call of StaticClass, then
 * shared.
 */
#include "menus/MenuSettings.h"

#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(MenuSettings);

const engine::ClassInfo& MenuSettings::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<MenuSettings, TqBaseSerializedMembers<MenuSettings>>("MenuSettings")
            .Field("termsOfServiceUrl", &MenuSettings::termsOfServiceUrl)
            .Field("privacyPolicyUrl", &MenuSettings::privacyPolicyUrl)
            .Field("artistNames", &MenuSettings::artistNames)
            .Field("artistLinks", &MenuSettings::artistLinks)
            .Field("careerLeaderboardId", &MenuSettings::careerLeaderboardId)
            .Field("bestComboLeaderboardId", &MenuSettings::bestComboLeaderboardId)
            .Build();
    return info;
}
