#pragma once

#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitText.h"

#include <string>
#include <string_view>

namespace Tq_SnowboardGame
{

// Opens the platform's on-screen keyboard and, when the player is done, shows the text
// (cut to its limit, upper case) and hands it to a target component by method name.
class MobileKeyboardController : public engine::Component
{
    ENGINE_CLASS(MobileKeyboardController)

public:
    static constexpr int DEFAULT_TEXT_LIMIT = 16;

    void ShowKeyBoard(engine::SpriteText* aLabel, engine::Component* aTarget, const std::string& aMethodName,
                      int aLimit, const std::string& aText, const std::string& aTitle);
    void FixedUpdate() override;

    const std::string& TextInput() const { return textInput; }
    // Upper case of the ASCII letters; other characters are kept.
    static std::string ToUpper(std::string_view aText);
    // At most aLimit characters, cut between whole UTF-8 characters.
    static std::string CutToCharacters(const std::string& aText, int aLimit);

private:
    engine::Ref<engine::SpriteText> spText;
    std::string textInput = "NAME";
    std::string textTitle = "TITLE";
    bool openKeyBoard = false;
    engine::TouchScreenKeyboard* keyboard = nullptr;
    engine::Ref<engine::Component> scriptToCall;
    std::string methodToCall;
    int textLimit = DEFAULT_TEXT_LIMIT;
};

// Turns multi-touch off when it starts.
class DisableMultitouch : public engine::Component
{
    ENGINE_CLASS(DisableMultitouch)

public:
    void Start() override;
};

} // namespace Tq_SnowboardGame
