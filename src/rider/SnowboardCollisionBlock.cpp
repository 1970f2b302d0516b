/*
 * Forwards both calls through a pair of function pointers in a function-local static, copying each
 * pointer before the null test so the one tested is the one called.
 */
#include "rider/SnowboardCollisionBlock.h"

bool SnowboardCollisionBlock::IsBlocked()
{
    const IsBlockedQuery isBlocked = Slot().isBlocked;
    return isBlocked != nullptr && isBlocked();
}

void SnowboardCollisionBlock::Block()
{
    if (const BlockCommand block = Slot().block)
    {
        block();
    }
}

void SnowboardCollisionBlock::Fill(IsBlockedQuery aIsBlocked, BlockCommand aBlock)
{
    Slot() = {aIsBlocked, aBlock};
}

SnowboardCollisionBlock::Hooks& SnowboardCollisionBlock::Slot()
{
    static Hooks hooks;
    return hooks;
}
