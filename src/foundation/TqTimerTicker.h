#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tq_Timers
{

class TqTimer;

// Hidden scene object that ticks every auto timer once per frame with the scaled frame
// time. Its list is shared by all tickers and holds timers it does not own; it is
// emptied when the ticker is disabled (also by the scene load that destroys it).
class TqTimerTicker : public engine::Component
{
    ENGINE_CLASS(TqTimerTicker)

public:
    // The live ticker, created on an object named "TqTimerTicker" when missing; null
    // when no engine is running.
    static TqTimerTicker* Instance();
    static void AddTimer(TqTimer* newTimer);
    // Safe while the ticker walks its list: the entry is blanked and dropped afterwards.
    static void RemoveTimer(TqTimer* oldTimer);
    static const std::vector<TqTimer*>& Timers() { return timers(); }

    void Update() override;
    void OnDisable() override;

private:
    static std::vector<TqTimer*>& timers();
    static void RemoveInactive();

    static inline engine::Ref<TqTimerTicker> instance;
    static inline bool s_ticking = false;
};

} // namespace Tq_Timers
