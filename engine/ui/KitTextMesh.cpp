/*
 * Measures text without drawing it: one walk over the characters adds up advances and kerning, and
 * line widths, cached size and bounds are built on that walk. Sizes stay in local units until the
 * last step, where GetBounds and GetWidth apply the world scale. Font and scale are worked out
 * anew on each query, so fields may be written directly at any time; the cache notices by
 * comparing its inputs.
 */
#include "engine/ui/KitTextMesh.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextEncoding.h"
#include "engine/ui/KitFont.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(KitTextMesh);

namespace
{
constexpr std::string_view DEFAULT_FONT = "Fonts/DejaVuSans";
constexpr int ANCHOR_COLUMNS = 3;
} // namespace

const ClassInfo& KitTextMesh::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitTextMesh, Renderer>("Engine.KitTextMesh")
                                      .Field("text", &KitTextMesh::text)
                                      .Field("font", &KitTextMesh::font)
                                      .Field("fontSize", &KitTextMesh::fontSize)
                                      .Field("characterSize", &KitTextMesh::characterSize)
                                      .Field("anchor", &KitTextMesh::anchor)
                                      .Field("alignment", &KitTextMesh::alignment)
                                      .Field("lineSpacing", &KitTextMesh::lineSpacing)
                                      .Field("offsetZ", &KitTextMesh::offsetZ)
                                      .Field("color", &KitTextMesh::color)
                                      .Build();
    return info;
}

// The object's own font wins; the default is loaded at the first need and then kept. The result
// can still be null, so callers carry a fallback based on DEFAULT_SIZE.
const KitFont* KitTextMesh::GetFont() const
{
    if (const KitFont* own = font.Get())
    {
        return own;
    }
    if (!m_defaultFont)
    {
        m_defaultFont = Resources::Load<KitFont>(DEFAULT_FONT);
    }
    return m_defaultFont.Get();
}

int KitTextMesh::EffectiveFontSize() const
{
    if (fontSize > 0)
    {
        return fontSize;
    }
    const KitFont* used = GetFont();
    return used != nullptr ? used->size : KitFont::DEFAULT_SIZE;
}

// Converts font units to UI units. A font of size 16 shown at fontSize 32 and characterSize 1
// gives 2; with fontSize 0 the ratio is 1 and characterSize alone decides. The lower limit of 1
// keeps a font with size 0 from dividing by zero.
float KitTextMesh::UnitScale() const
{
    const KitFont* used = GetFont();
    const int baseSize = used != nullptr ? std::max(1, used->size) : KitFont::DEFAULT_SIZE;
    return characterSize * static_cast<float>(EffectiveFontSize()) / static_cast<float>(baseSize);
}

// Calls aLineEnd with the width of each finished line and returns the widest. The last line is
// reported after the loop, so empty text counts as one line of width 0, and "ab\n" as two lines.
template <class LineEnd>
float KitTextMesh::Walk(std::string_view aText, LineEnd&& aLineEnd) const
{
    const KitFont* used = GetFont();
    const float unit = UnitScale();
    float width = 0.0f;
    float widest = 0.0f;
    char32_t previous = 0;
    bool inTag = false;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        char32_t codePoint = static_cast<unsigned char>(aText[offset]);
        // ASCII bytes are taken as they are; only longer sequences go through the decoder, whose
        // length must be above zero for the loop to advance.
        if (codePoint < 0x80)
        {
            ++offset;
        }
        else
        {
            const auto decoded = TextEncoding::DecodeAt(aText, offset);
            codePoint = decoded.codePoint;
            offset += decoded.length;
        }
        // Tested before the tag check, so a line break inside a tag still ends the line. Clearing
        // the previous character stops kerning across lines.
        if (codePoint == U'\n')
        {
            aLineEnd(width);
            widest = std::max(widest, width);
            width = 0.0f;
            previous = 0;
            continue;
        }
        // Everything from '<' through '>' is skipped; without a '>' the rest of the text adds no
        // width. The previous character is kept, so letters on either side of a tag still kern as
        // neighbours.
        if (inTag || codePoint == U'<')
        {
            inTag = codePoint != U'>';
            continue;
        }
        if (used == nullptr)
        {
            // Without a font each character is half the effective size wide: at fontSize 20 and
            // characterSize 1 that is 10 units.
            width += static_cast<float>(KitFont::DEFAULT_SIZE) * 0.5f * unit;
            continue;
        }
        if (previous != 0)
        {
            width += used->Kerning(previous, codePoint) * unit;
        }
        width += used->Advance(codePoint) * unit;
        previous = codePoint;
    }
    aLineEnd(width);
    return std::max(widest, width);
}

std::vector<float> KitTextMesh::LineWidths() const
{
    std::vector<float> widths;
    Walk(text, [&widths](float aWidth) { widths.push_back(aWidth); });
    return widths;
}

float KitTextMesh::Measure(int& aLines) const
{
    const KitFont* used = GetFont();
    const float unit = UnitScale();
    MeasuredLayout& measured = m_measured;
    // The text is compared too because it is a public field that can change without SetText. Line
    // spacing is not part of the key, since it is applied after measuring.
    if (!measured.valid || measured.font != used || measured.unitScale != unit || measured.text != text)
    {
        int lines = 0;
        measured.widest = Walk(text, [&lines](float) { ++lines; });
        measured.lines = lines;
        measured.text = text;
        measured.font = used;
        measured.unitScale = unit;
        measured.valid = true;
    }
    aLines = measured.lines;
    return measured.widest;
}

float KitTextMesh::MeasureWidth(std::string_view aText) const
{
    return Walk(aText, [](float) {});
}

float KitTextMesh::GetWidth() const
{
    int lines = 0;
    return text.empty() ? 0.0f : Measure(lines) * std::abs(GetTransform().GetLossyScale().x);
}

Vector2 KitTextMesh::LaidOutSize() const
{
    if (text.empty())
    {
        return {};
    }
    int lines = 1;
    const float widest = Measure(lines);
    const KitFont* used = GetFont();
    // Without a font, fontSize 20 gives 20 units a line at characterSize and lineSpacing 1, so
    // three lines are 60 high.
    const float lineHeight =
        (used != nullptr ? used->LineHeight() : static_cast<float>(KitFont::DEFAULT_SIZE)) * UnitScale() * lineSpacing;
    return {widest, lineHeight * static_cast<float>(lines)};
}

// Splits the anchor's number into column and row, so it depends on the enum's order. For a 100 x
// 20 box, UpperLeft (0) gives (50, -10), right and down from the object; MiddleRight (5) is column
// 2, row 1 and gives (-50, 0).
Vector2 KitTextMesh::AnchorOffset(Vector2 aSize) const
{
    const int column = static_cast<int>(anchor) % ANCHOR_COLUMNS;
    const int row = static_cast<int>(anchor) / ANCHOR_COLUMNS;
    return {aSize.x * (0.5f - 0.5f * static_cast<float>(column)), -aSize.y * (0.5f - 0.5f * static_cast<float>(row))};
}

Bounds KitTextMesh::GetBounds() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.GetLossyScale();
    const Vector2 local = LaidOutSize();
    // Scaled before the anchor offset is taken, so that offset is in world units like the position
    // it is added to.
    const Vector2 size{local.x * std::abs(scale.x), local.y * std::abs(scale.y)};
    const Vector2 offset = AnchorOffset(size);
    const Vector3 position = transform.GetPosition();
    return Bounds({position.x + offset.x, position.y + offset.y, position.z}, {size.x, size.y, 0.0f});
}

Bounds KitTextMesh::GetLocalBounds() const
{
    const Vector2 size = LaidOutSize();
    const Vector2 offset = AnchorOffset(size);
    return Bounds({offset.x, offset.y, 0.0f}, {size.x, size.y, 0.0f});
}

} // namespace engine
