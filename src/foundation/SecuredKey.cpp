/*
 * Serves every draw from one generator, created on the first call.
 */
#include "foundation/SecuredKey.h"

#include "engine/math/Random.h"

#include <random>

std::int32_t SecuredKey::Draw(std::int32_t aMin)
{
    static engine::Random generator(static_cast<int>(std::random_device{}()));
    return generator.Range(aMin, KEY_LIMIT);
}
