#pragma once

#include "foundation/TqBaseSerializedMembers.h"

#include <string>
#include <vector>

// Build settings of the menus, read from Resources/MenuSettings.json: the publisher's
// terms and privacy pages, per soundtrack artist (logos 1 to 7) the analytics value and
// the artist's page, and the game service's career and best-combo leaderboard ids.
class MenuSettings : public TqBaseSerializedMembers<MenuSettings>
{
    ENGINE_CLASS(MenuSettings)

public:
    MenuSettings() = default;

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<std::string> artistNames;
    std::vector<std::string> artistLinks;
    std::string careerLeaderboardId;
    std::string bestComboLeaderboardId;
};
