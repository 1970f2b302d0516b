#pragma once

#include <functional>
#include <utility>

namespace TqPlugin::TqPattern
{

// One state of a TqStateMachine: up to three actions, each optional, that call back
// into the machine's owner.
class TqState
{
public:
    using Action = std::function<void()>;

    explicit TqState(Action aInitMethod = {}, Action aUpdateMethod = {}, Action aFinalizeMethod = {})
        : InitMethod(std::move(aInitMethod))
        , UpdateMethod(std::move(aUpdateMethod))
        , FinalizeMethod(std::move(aFinalizeMethod))
    {
    }

    // Runs when the state is entered.
    Action InitMethod;
    // Runs on each UpdateState while the state is current.
    Action UpdateMethod;
    // Runs when the state is left.
    Action FinalizeMethod;
};

} // namespace TqPlugin::TqPattern
