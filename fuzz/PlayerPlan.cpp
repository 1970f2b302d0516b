// Scripted players' session plans are files the game reads; parsing one must never crash.
#include "menus/PlayerPlan.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

std::size_t CountSteps(const std::vector<PlayerPlanStep>& aSteps)
{
    std::size_t count = aSteps.size();
    for (const PlayerPlanStep& step : aSteps)
    {
        count += CountSteps(step.steps);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize)
{
    std::string error;
    const std::optional<PlayerPlan> plan =
        PlayerPlan::Parse(std::string_view(reinterpret_cast<const char*>(aData), aSize), error);
    if (plan)
    {
        (void)CountSteps(plan->steps);
    }
    return 0;
}
