#pragma once

#include "foundation/TqSingleton.h"

#include <functional>
#include <string>

namespace TqPlugin
{

// Where debug commands would be added and removed; no build here takes them, so every
// operation does nothing.
class TqDebugCommands : public TqPattern::TqSingleton<TqDebugCommands>
{
    ENGINE_CLASS(TqDebugCommands)

public:
    void AddCommand(const std::string& /*aCommandName*/, const std::function<void()>& /*aCommandAction*/) {}
    void AddCommand(const std::string& /*aCommandName*/,
                    const std::function<void(const std::string&)>& /*aCommandAction*/)
    {
    }
    void AddCommand(const std::string& /*aCommandName*/,
                    const std::function<void(const std::string&, const std::string&)>& /*aCommandAction*/)
    {
    }
    void RemoveCommand(const std::string& /*aCommandName*/) {}
};

} // namespace TqPlugin
