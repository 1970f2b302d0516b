/*
 * Reports a reflected method call whose argument is missing or of the wrong type; the type names
 * come from typeid, so their spelling depends on the compiler.
 */
#include "engine/reflection/ClassBuilder.h"

namespace engine::detail
{

void WarnWrongArgument(const std::string& aClassName, const std::string& aMethodName, const std::any* aArgument,
                       const std::type_info& aExpected)
{
    const std::string given = aArgument && aArgument->has_value() ? aArgument->type().name() : "no argument";
    Log::Warning("Method " + aClassName + "." + aMethodName + " takes an argument of type " + aExpected.name() +
                 " but was given " + given + "; not called");
}

} // namespace engine::detail
