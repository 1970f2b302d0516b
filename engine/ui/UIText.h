#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitTextMesh.h"

#include <array>
#include <string>
#include <vector>

namespace engine
{

class KitFont;

// Where the engine UI's text put its characters, in screen pixels: four corners per
// character (0 top left, 1 top right, 2 bottom right, 3 bottom left) and the index of
// the first character of each line. Markup tags take no room and have no corners.
struct TextLayoutInfo
{
    std::vector<std::array<Vector2, 4>> characters;
    std::vector<int> lineStarts;
};

// The engine UI's text: laid out with the font's metrics inside its rectangle
// (RectTransform on the same object), lines broken only at line feeds.
class UIText : public Component
{
    ENGINE_CLASS(UIText)

public:
    const std::string& GetText() const { return text; }
    void SetText(std::string aText) { text = std::move(aText); }
    TextLayoutInfo GetLayoutInfo() const;

    std::string text;
    Ref<KitFont> font;
    int fontSize = 0;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    Color color = Color::White();
};

} // namespace engine
