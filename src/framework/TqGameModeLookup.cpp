/*
 * Answers which mode a rules object runs through a function pointer kept in one static slot, so no
 * rules class has to be known here.
 */
#include "framework/TqGameModeLookup.h"

#include "framework/TqWorldInfo.h"

#include <utility>

namespace Tq_GameplayFramework
{

std::optional<eSnowboardGameMode> TqGameModeLookup::ModeOf(const TqGame* aGame)
{
    const Lookup lookup = Slot();
    if (aGame == nullptr || lookup == nullptr)
    {
        return std::nullopt;
    }
    return lookup(*aGame);
}

bool TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode aMode)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // An empty optional equals no mode, so without a world the answer is false even for None.
    return ModeOf(world ? world->ActiveGame() : nullptr) == aMode;
}

TqGameModeLookup::Lookup TqGameModeLookup::Fill(Lookup aLookup)
{
    return std::exchange(Slot(), aLookup);
}

TqGameModeLookup::Lookup& TqGameModeLookup::Slot()
{
    static Lookup lookup = nullptr;
    return lookup;
}

} // namespace Tq_GameplayFramework
