#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>

class SnowboardPlayerProfile;

// The bought experience generators: ×4 when the profile holds the ×4 one, else ×2 with
// the ×2 one; they never combine.
class SnowboardEXPGenerator : public engine::Component
{
    ENGINE_CLASS(SnowboardEXPGenerator)

public:
    static std::int64_t GetEXPReward(const SnowboardPlayerProfile* aProfile, std::int64_t aEXPGain);
};
