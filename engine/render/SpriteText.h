#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{

// A text label of the 2D sprite UI: state only, the text it shows.
class SpriteText : public Component
{
    ENGINE_CLASS(SpriteText)

public:
    const std::string& Text() const { return text; }
    void SetText(std::string aText) { text = std::move(aText); }

    std::string text;
};

} // namespace engine
