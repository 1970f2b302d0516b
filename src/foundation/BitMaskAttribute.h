#pragma once

#include "engine/reflection/EnumInfo.h"

// Marks a field whose value combines the flags of an enumeration, so an inspector can
// show it as a set of flags.
class BitMaskAttribute
{
public:
    explicit BitMaskAttribute(const engine::EnumInfo& aPropType)
        : propType(&aPropType)
    {
    }

    const engine::EnumInfo* propType;
};
