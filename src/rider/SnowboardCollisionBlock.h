#pragma once

// The level's emergency collision block, which the rider's physics asks for when it finds
// no ground: every collision object switched on for a while. The collision culler, above
// the rider, owns the block and fills these when its library starts; unfilled, nothing is
// ever blocked and a request for a block does nothing.
class SnowboardCollisionBlock
{
public:
    using IsBlockedQuery = bool (*)();
    using BlockCommand = void (*)();

    static bool IsBlocked();
    static void Block();

    static void Fill(IsBlockedQuery aIsBlocked, BlockCommand aBlock);

private:
    struct Hooks
    {
        IsBlockedQuery isBlocked = nullptr;
        BlockCommand block = nullptr;
    };

    // Made on first use, since the culler fills it during static initialisation.
    static Hooks& Slot();
};
