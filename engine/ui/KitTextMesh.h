#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class KitFont;

enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
ENGINE_ENUM(TextAnchor, "Engine.TextAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight)

enum class TextAlignment
{
    Left = 0,
    Center = 1,
    Right = 2,
};
ENGINE_ENUM(TextAlignment, "Engine.TextAlignment", Left, Center, Right)

// The dynamic-font text renderer: lays its text out with the font's real metrics and
// reports the world bounds of the result. One UI unit per font pixel at character size
// 1, times the object's world scale. Markup tags ("<color=red>", "</b>") take no room.
// As a renderer its bounds are those of the laid-out text, so screen fitting moves it.
class KitTextMesh : public Renderer
{
    ENGINE_CLASS(KitTextMesh)

public:
    const std::string& GetText() const { return text; }
    void SetText(std::string aText) { text = std::move(aText); }
    // The font's own size when `fontSize` is 0.
    int EffectiveFontSize() const;
    const KitFont* GetFont() const;

    // Width of each line in UI units before the world scale.
    std::vector<float> LineWidths() const;
    // Bounds of the laid-out text in world units, placed by the anchor; empty text gives
    // zero extents at the anchor point.
    Bounds GetBounds() const;
    // The laid-out text's box around the object, before its transform.
    Bounds GetLocalBounds() const override;
    // The bounds' full width, without placing them.
    float GetWidth() const;
    // The width `aText` would take, before the world scale, leaving the text as it is.
    float MeasureWidth(std::string_view aText) const;

    std::string text;
    Ref<KitFont> font;
    int fontSize = 0;
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    float offsetZ = 0.0f;
    Color color = Color::White();

private:
    float UnitScale() const;
    // Widest line and total height in UI units before the world scale; zero when empty.
    Vector2 LaidOutSize() const;
    // From the object's position to the box's centre, by the anchor.
    Vector2 AnchorOffset(Vector2 aSize) const;
    // Widest line and line count in UI units before the world scale.
    float Measure(int& aLines) const;
    template <class LineEnd>
    float Walk(std::string_view aText, LineEnd&& aLineEnd) const;

    // The last layout's measure, kept until the text, the font or the size changes: a
    // label is measured every frame (bounds, fitting) but rarely changes.
    struct MeasuredLayout
    {
        std::string text;
        const KitFont* font = nullptr;
        float unitScale = 0.0f;
        float widest = 0.0f;
        int lines = 0;
        bool valid = false;
    };

    mutable Ref<KitFont> m_defaultFont;
    mutable MeasuredLayout m_measured;
};

} // namespace engine
