#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

class SnowboardPlayerProfile;

// The profile panel the rider room and the shop show: the player's name ("NAME"), the
// experience total ("PTS") and the transient gain or cost line ("EXP").
namespace ExperiencePanel
{

// "profile_exp_text" with the amount in groups.
std::string ExperienceText(std::int64_t aValue);
// The text label of the child of aParent by that name, or null.
engine::KitText* Label(engine::SceneObject* aParent, const char* aName);
void ShowName(engine::SceneObject* aPanel, const std::string& aName);
// The profile's name and total with the line hidden; the total and line labels are
// looked up again, as the screen keeps them for its roll.
void Show(engine::SceneObject* aPanel, const SnowboardPlayerProfile& aProfile, engine::Ref<engine::KitText>& aTotal,
          engine::Ref<engine::KitText>& aLine);
// The line shows "+" and the amount.
void ShowGain(engine::KitText* aLine, std::int64_t aAmount);

} // namespace ExperiencePanel
