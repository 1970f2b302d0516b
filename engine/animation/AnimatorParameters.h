#pragma once

#include "engine/animation/RuntimeAnimatorController.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

struct AnimatorParameterValue
{
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    // Bools and triggers.
    bool boolValue = false;
};

// The live parameter values of one animator, in the controller's order, found by name
// hash. Names and kinds are checked by the animator, which owns the error reporting.
class AnimatorParameters
{
public:
    void Reset(const std::vector<AnimatorControllerParameter>& aDefinitions);

    int Count() const { return static_cast<int>(m_values.size()); }
    // Index of the parameter, or -1.
    int IndexOf(int aNameHash) const;
    const AnimatorParameterValue& At(int aIndex) const { return m_values[static_cast<std::size_t>(aIndex)]; }
    AnimatorParameterValue& At(int aIndex) { return m_values[static_cast<std::size_t>(aIndex)]; }

    // Inline: the layers test every candidate transition's conditions each frame.
    bool Holds(int aIndex, AnimatorConditionMode aMode, float aThreshold) const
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
    // Clears the parameter when it is a trigger.
    void Consume(int aIndex);

private:
    static bool Compare(float aValue, AnimatorConditionMode aMode, float aThreshold)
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

    std::vector<AnimatorParameterValue> m_values;
};

} // namespace engine
