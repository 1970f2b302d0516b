/*
 * Drives the auto timers from one component's frame update. Timers join through AddTimer and leave
 * through RemoveTimer, or at the end of a pass once they are inactive. They share one static list
 * of plain pointers, and s_ticking tells RemoveTimer that a pass is walking it, so that entries do
 * not shift under the index.
 */
#include "foundation/TqTimerTicker.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "foundation/TqTimer.h"

#include <algorithm>

namespace Tq_Timers
{

ENGINE_REGISTER_CLASS(TqTimerTicker);

namespace
{
constexpr const char* TICKER_OBJECT_NAME = "TqTimerTicker";
} // namespace

const engine::ClassInfo& TqTimerTicker::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqTimerTicker, engine::Component>("Tq_Timers.TqTimerTicker").Build();
    return info;
}

TqTimerTicker* TqTimerTicker::Instance()
{
    if (instance.Get() == nullptr && engine::Engine::HasInstance())
    {
        engine::SceneObject* object = engine::SceneObject::Create(TICKER_OBJECT_NAME);
        instance = object->AddComponent<TqTimerTicker>();
    }
    return instance.Get();
}

void TqTimerTicker::AddTimer(TqTimer* newTimer)
{
    std::vector<TqTimer*>& list = timers();
    // A timer may be started again while it is listed; a second entry would tick it twice per
    // frame.
    if (std::find(list.begin(), list.end(), newTimer) == list.end())
    {
        list.push_back(newTimer);
    }
}

void TqTimerTicker::RemoveTimer(TqTimer* oldTimer)
{
    std::vector<TqTimer*>& list = timers();
    if (s_ticking)
    {
        // Erasing here would move the next timer into the current slot, and the walk would skip
        // it.
        std::replace(list.begin(), list.end(), oldTimer, static_cast<TqTimer*>(nullptr));
        return;
    }
    list.erase(std::remove(list.begin(), list.end(), oldTimer), list.end());
}

void TqTimerTicker::Update()
{
    const double deltaTime = static_cast<double>(engine::Time::DeltaTime());
    s_ticking = true;
    // The length is read at every step: timers started by an action tick in this pass.
    for (std::size_t i = 0; i < timers().size(); ++i)
    {
        if (TqTimer* timer = timers()[i])
        {
            timer->Tick(deltaTime);
        }
    }
    s_ticking = false;
    // Comes after the walk, as it shortens the list: blanked, stopped and finished entries go,
    // paused timers stay.
    RemoveInactive();
}

void TqTimerTicker::OnDisable()
{
    timers().clear();
}

std::vector<TqTimer*>& TqTimerTicker::timers()
{
    static std::vector<TqTimer*> list;
    return list;
}

void TqTimerTicker::RemoveInactive()
{
    std::vector<TqTimer*>& list = timers();
    list.erase(std::remove_if(list.begin(), list.end(), [](TqTimer* aTimer) { return !aTimer || !aTimer->bActive; }),
               list.end());
}

} // namespace Tq_Timers
