#pragma once

#include <cstdint>

// Draws the masks of the masked-value holders. They come from a generator of their own,
// seeded once per process from the system's entropy, so masking never shifts the
// seeded sequences that gameplay draws from the global engine random.
class SecuredKey
{
public:
    // The largest key plus one: keys stay within the 31-bit positive range.
    static constexpr std::int32_t KEY_LIMIT = 2147483647;

    // aMin <= key < KEY_LIMIT.
    static std::int32_t Draw(std::int32_t aMin);
};
