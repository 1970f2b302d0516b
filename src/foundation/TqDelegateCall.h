#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <utility>

namespace TqPattern
{

// Calls a framework's notification, whichever kind it is, only when someone listens: a
// multicast event with listeners, or a single callback that is set.
template <class... Args, class... Values>
void CallIfSet(engine::Event<Args...>& aEvent, Values&&... aValues)
{
    if (aEvent.HasListeners())
    {
        aEvent.Raise(std::forward<Values>(aValues)...);
    }
}

template <class... Args, class... Values>
void CallIfSet(const std::function<void(Args...)>& aCallback, Values&&... aValues)
{
    if (aCallback)
    {
        aCallback(std::forward<Values>(aValues)...);
    }
}

} // namespace TqPattern
