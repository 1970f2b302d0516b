#pragma once

#include <any>
#include <memory>
#include <string_view>

namespace engine
{

class ClassInfo;
class Component;

// The one bridge from method and class names to code: everything by name (messages,
// delayed calls, broadcasts, button targets) goes through the class's registered table,
// so a name that comes from data can only reach methods a class chose to expose.

// Calls the registered method on the component; false when its class has none.
bool CallMethod(Component& aComponent, std::string_view aMethod, const std::any* aArgument);
bool HasMethod(const Component& aComponent, std::string_view aMethod);
// A new component of a registered class; null with a log line when that is not possible.
std::unique_ptr<Component> CreateComponent(const ClassInfo& aClass);
bool IsClassOf(const Component& aComponent, const ClassInfo& aClass);

} // namespace engine
