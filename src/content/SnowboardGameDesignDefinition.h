#pragma once

#include "content/SnowboardDefinition.h"

// Game-wide switches of the content database.
class SnowboardGameDesignDefinition : public SnowboardDefinition
{
    ENGINE_RECORD(SnowboardGameDesignDefinition)

public:
    // Whether the menus offer their multiplayer parts.
    bool HasMultiplayer = false;
};
