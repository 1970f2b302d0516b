/*
 * Scales an experience gain by the profile's two generator flags; a null profile, or one with
 * neither flag, gets the gain unchanged.
 */
#include "content/SnowboardEXPGenerator.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "content/SnowboardPlayerProfile.h"

namespace
{
constexpr std::int64_t QUAD_GENERATOR = 4;
constexpr std::int64_t DOUBLE_GENERATOR = 2;
} // namespace

ENGINE_REGISTER_CLASS(SnowboardEXPGenerator);

const engine::ClassInfo& SnowboardEXPGenerator::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardEXPGenerator, engine::Component>("SnowboardEXPGenerator").Build();
    return info;
}

std::int64_t SnowboardEXPGenerator::GetEXPReward(const SnowboardPlayerProfile* aProfile, std::int64_t aEXPGain)
{
    // Tested before the ×2 flag, so a profile holding both turns 50 into 200, not 100 or 400.
    if (aProfile && aProfile->_bool_prof_p2())
    {
        return aEXPGain * QUAD_GENERATOR;
    }
    if (aProfile && aProfile->_bool_prof_p1())
    {
        return aEXPGain * DOUBLE_GENERATOR;
    }
    return aEXPGain;
}
