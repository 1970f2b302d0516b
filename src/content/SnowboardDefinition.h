#pragma once

#include "engine/reflection/Reflected.h"

class SnowboardPlayerProfile;

// Plain base of the content database's definition records (tracks, riders, boards,
// outfits, game design, modifiers); it only groups them and adds nothing saved.
class SnowboardDefinition
{
    ENGINE_RECORD(SnowboardDefinition)

protected:
    // The main player's saved profile, which the purchase tests read; none without one.
    static SnowboardPlayerProfile* MainPlayerProfile();
};
