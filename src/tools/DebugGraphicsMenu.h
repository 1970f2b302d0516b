#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{
class Transform;
}

// The debug graphics menu of the main menu. Opening it hides every object whose name
// holds "MAIN_MENU", so its rows of quality levels show over an empty screen; closing it
// brings them back and applies the quality settings, so the levels chosen take effect.
// It registers as the cheat "GRAPHICS", whose registry never runs cheats, so the tester
// opens and closes it by typing the cheat's name on a keyboard; the menu's close button
// closes it too.
class DebugGraphicsMenu : public engine::Component
{
    ENGINE_CLASS(DebugGraphicsMenu)

public:
    static constexpr const char* CHEAT_NAME = "GRAPHICS";
    static constexpr const char* HIDDEN_NAME_PART = "MAIN_MENU";

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

    void Display();
    void Hide();
    // One row: the label, the level's name, and a slider over the levels; gives the level
    // the slider ends on, halves rounded to the even level.
    static int DrawOption(int aCurrentLevel, const std::string& aLabel);

    bool showing = false;
    // Every object hidden by an opening; a closing shows them all again.
    std::vector<engine::Ref<engine::Transform>> mainmenuParts;

    // Set in the scene: the quality levels the menu offers (by their names in the quality
    // table), the close button's label and the box's share of the screen height.
    std::vector<std::string> options;
    std::string closeButton;
    float boxHeight = 0.0f;

private:
    // Typed characters, as many as the cheat's name has.
    std::string m_typed;
};
