/*
 * Matches a state by name; an info without one matches nothing.
 */
#include "engine/animation/AnimatorStateInfo.h"

namespace engine
{

bool AnimatorStateInfo::IsName(std::string_view aName) const
{
    return !name.empty() && name == aName;
}

} // namespace engine
