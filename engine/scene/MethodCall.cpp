/*
 * Looks up methods and creates components through a class's reflection data, turning failures into
 * log lines and return values.
 */
#include "engine/scene/MethodCall.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/scene/Component.h"

namespace engine
{

// The result tells whether the method was found, not whether it succeeded: one that throws a
// std::exception is logged and still gives true.
bool CallMethod(Component& aComponent, std::string_view aMethod, const std::any* aArgument)
{
    const ClassInfo& info = aComponent.GetClass();
    const MethodInfo* method = info.FindMethod(aMethod);
    if (!method)
    {
        return false;
    }
    try
    {
        info.Invoke(info.FromObject(&aComponent), *method, aArgument);
    }
    catch (const std::exception& error)
    {
        Log::Error("Exception in " + info.FullName() + "." + std::string(aMethod) + ": " + error.what());
    }
    return true;
}

bool HasMethod(const Component& aComponent, std::string_view aMethod)
{
    return aComponent.GetClass().FindMethod(aMethod) != nullptr;
}

std::unique_ptr<Component> CreateComponent(const ClassInfo& aClass)
{
    std::unique_ptr<Object> created = aClass.Create();
    // Also true when Create gave null, as the cast of null is null. An object of another kind is
    // freed on return.
    if (!dynamic_cast<Component*>(created.get()))
    {
        Log::Error("Cannot add " + aClass.FullName() + " as a component: it is abstract or not a component");
        return nullptr;
    }
    // The check above makes the static cast valid; release hands over ownership.
    return std::unique_ptr<Component>(static_cast<Component*>(created.release()));
}

bool IsClassOf(const Component& aComponent, const ClassInfo& aClass)
{
    return aComponent.GetClass().IsA(aClass);
}

} // namespace engine
