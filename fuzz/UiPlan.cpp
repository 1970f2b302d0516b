// Scripted players' UI plans are files the game reads; parsing one must never crash.
#include "ui/UiPlan.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize)
{
    std::string error;
    const std::optional<UiPlan> plan =
        UiPlan::Parse(std::string_view(reinterpret_cast<const char*>(aData), aSize), error);
    if (plan)
    {
        for (const UiPlanStep& step : plan->steps)
        {
            (void)step.action.size();
        }
    }
    return 0;
}
