/*
 * Fills the parameter values from the controller's definitions, finds them by hash and clears used
 * triggers. Layers keep the indices found here, so they hold only until the next Reset.
 */
#include "engine/animation/AnimatorParameters.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace engine
{

void AnimatorParameters::Reset(const std::vector<AnimatorControllerParameter>& aDefinitions)
{
    m_values.clear();
    for (const AnimatorControllerParameter& definition : aDefinitions)
    {
        AnimatorParameterValue value;
        value.name = definition.name;
        value.nameHash = Animator::StringToHash(definition.name);
        value.type = definition.type;
        // All three defaults are copied whatever the type; the type decides which one a condition
        // reads.
        value.floatValue = definition.defaultFloat;
        value.intValue = definition.defaultInt;
        value.boolValue = definition.defaultBool;
        m_values.push_back(std::move(value));
    }
}

// A linear search, so with equal hashes the earliest definition wins.
int AnimatorParameters::IndexOf(int aNameHash) const
{
    const auto found =
        std::find_if(m_values.begin(), m_values.end(),
                     [aNameHash](const AnimatorParameterValue& aValue) { return aValue.nameHash == aNameHash; });
    return found == m_values.end() ? -1 : static_cast<int>(found - m_values.begin());
}

// Bools keep their value, though conditions test them just like triggers.
void AnimatorParameters::Consume(int aIndex)
{
    AnimatorParameterValue& value = At(aIndex);
    if (value.type == AnimatorControllerParameterType::Trigger)
    {
        value.boolValue = false;
    }
}

} // namespace engine
