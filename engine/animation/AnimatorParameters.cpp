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
        value.floatValue = definition.defaultFloat;
        value.intValue = definition.defaultInt;
        value.boolValue = definition.defaultBool;
        m_values.push_back(std::move(value));
    }
}

int AnimatorParameters::IndexOf(int aNameHash) const
{
    const auto found =
        std::find_if(m_values.begin(), m_values.end(),
                     [aNameHash](const AnimatorParameterValue& aValue) { return aValue.nameHash == aNameHash; });
    return found == m_values.end() ? -1 : static_cast<int>(found - m_values.begin());
}

bool AnimatorParameters::Holds(int aIndex, AnimatorConditionMode aMode, float aThreshold) const
{
    const AnimatorParameterValue& value = At(aIndex);
    switch (value.type)
    {
        case AnimatorControllerParameterType::Bool:
        case AnimatorControllerParameterType::Trigger:
            return Compare(value.boolValue ? 1.0f : 0.0f, aMode, aThreshold);
        case AnimatorControllerParameterType::Int:
            return Compare(static_cast<float>(value.intValue), aMode, aThreshold);
        case AnimatorControllerParameterType::Float:
            return Compare(value.floatValue, aMode, aThreshold);
    }
    return false;
}

void AnimatorParameters::Consume(int aIndex)
{
    AnimatorParameterValue& value = At(aIndex);
    if (value.type == AnimatorControllerParameterType::Trigger)
    {
        value.boolValue = false;
    }
}

bool AnimatorParameters::Compare(float aValue, AnimatorConditionMode aMode, float aThreshold)
{
    switch (aMode)
    {
        case AnimatorConditionMode::Greater:
            return aValue > aThreshold;
        case AnimatorConditionMode::Less:
            return aValue < aThreshold;
        case AnimatorConditionMode::Equals:
            return aValue == aThreshold;
        case AnimatorConditionMode::NotEqual:
            return aValue != aThreshold;
        case AnimatorConditionMode::If:
            return aValue != 0.0f;
        case AnimatorConditionMode::IfNot:
            return aValue == 0.0f;
    }
    return false;
}

} // namespace engine
