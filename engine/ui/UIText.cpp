/*
 * Computes where each visible character of a text lands on the screen. GetLayoutInfo works in two
 * passes: the first decodes the text into lines of glyph offsets and sums each line's width, the
 * second places the lines by alignment, from the top of the rectangle downwards. The result is
 * built anew on each call from the current fields, the font and the RectTransform on the same
 * object.
 */
#include "engine/ui/UIText.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextEncoding.h"
#include "engine/ui/KitFont.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

ENGINE_REGISTER_CLASS(UIText);

namespace
{
constexpr std::string_view DEFAULT_FONT = "Fonts/DejaVuSans";
}

const ClassInfo& UIText::StaticClass()
{
    static const ClassInfo info = ClassBuilder<UIText, Component>("Engine.UIText")
                                      .Field("text", &UIText::text)
                                      .Field("font", &UIText::font)
                                      .Field("fontSize", &UIText::fontSize)
                                      .Field("alignment", &UIText::alignment)
                                      .Field("lineSpacing", &UIText::lineSpacing)
                                      .Field("color", &UIText::color)
                                      .Build();
    return info;
}

TextLayoutInfo UIText::GetLayoutInfo() const
{
    TextLayoutInfo info;
    // If the default font cannot be had either, the fallbacks below take over: a fixed base size,
    // with each character half as wide as that.
    const KitFont* used = font ? font.Get() : Resources::Load<KitFont>(DEFAULT_FONT);
    const float baseSize = used != nullptr ? static_cast<float>(std::max(1, used->size)) : KitFont::DEFAULT_SIZE;
    // A fontSize of 0 or less means the font's own size, scale 1; 32 on a base size of 16 gives 2.
    // The minimum of 1 above keeps this from dividing by zero.
    const float scale = (fontSize > 0 ? static_cast<float>(fontSize) : baseSize) / baseSize;
    const float lineHeight = (used != nullptr ? used->LineHeight() : baseSize) * scale * lineSpacing;
    const RectTransform* rect = GetComponent<RectTransform>();
    const Rect area = rect != nullptr ? rect->GetScreenRect() : Rect();

    // Lines first, so each can be placed by the alignment.
    struct Glyph
    {
        float x;
        float width;
    };
    // One line exists from the start, so an empty text still yields one lineStarts entry. widths
    // runs parallel to lines.
    std::vector<std::vector<Glyph>> lines(1);
    std::vector<float> widths(1, 0.0f);
    bool inTag = false;
    for (std::size_t offset = 0; offset < text.size();)
    {
        const auto decoded = TextEncoding::DecodeAt(text, offset);
        offset += decoded.length;
        // Tested before the tag state, so a line feed inside a tag still starts a new line, and
        // the tag stays open across it.
        if (decoded.codePoint == U'\n')
        {
            lines.emplace_back();
            widths.push_back(0.0f);
            continue;
        }
        if (inTag || decoded.codePoint == U'<')
        {
            // The closing '>' is skipped as well: "<b>Hi</b>" leaves two glyphs.
            inTag = decoded.codePoint != U'>';
            continue;
        }
        const float advance = (used != nullptr ? used->Advance(decoded.codePoint) : baseSize / 2.0f) * scale;
        lines.back().push_back({widths.back(), advance});
        widths.back() += advance;
    }
    float top = area.y + area.height;
    int index = 0;
    for (std::size_t line = 0; line < lines.size(); ++line)
    {
        // index counts visible characters over all lines, so "ab", line feed, "cd" gives 0 and 2.
        // An empty line has the same start as the line after it.
        info.lineStarts.push_back(index);
        // Negative when the line is wider than the area: 140 in 100 gives -40, so centred text
        // starts 20 left of the area.
        const float free = area.width - widths[line];
        const float start = area.x + (alignment == TextAlignment::Left     ? 0.0f
                                      : alignment == TextAlignment::Center ? free / 2.0f
                                                                           : free);
        for (const Glyph& glyph : lines[line])
        {
            const float left = start + glyph.x;
            const float right = left + glyph.width;
            const float bottom = top - lineHeight;
            info.characters.push_back(
                {Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}, Vector2{left, bottom}});
            ++index;
        }
        top -= lineHeight;
    }
    return info;
}

} // namespace engine
