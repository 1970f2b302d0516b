/*
 * Measures text with FreeType: advances, kerning and line height, in pixels at the font's size.
 * Glyph queries go through GetFace, which opens the font file on first need and remembers the
 * outcome; a font that cannot be opened still answers with estimates. Advances are cached per code
 * point and kerning per pair. A glyph the face lacks is looked for in the fallback fonts and
 * finally measured as '?'.
 */
#include "engine/ui/KitFont.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

namespace engine
{

ENGINE_REGISTER_CLASS(KitFont);

namespace
{

constexpr char32_t MISSING_GLYPH = U'?';
constexpr float UNLOADED_ADVANCE_RATIO = 0.5f;
constexpr float FIXED_26_6 = 64.0f;

FT_Library Library()
{
    // The lambda runs once, so a failed start is remembered as null and logged a single time.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
        {
            Log::Error("FreeType could not be initialised; fonts measure without glyph data");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

bool StaysInside(const std::filesystem::path& aRelative)
{
    if (aRelative.empty() || aRelative.is_absolute())
    {
        return false;
    }
    for (const auto& part : aRelative)
    {
        // Any such part is refused, even in a path like a/../b that would end up inside the
        // folder.
        if (part == "..")
        {
            return false;
        }
    }
    return true;
}

} // namespace

struct KitFont::Face
{
    FT_Face face = nullptr;
    ~Face()
    {
        if (face != nullptr)
        {
            FT_Done_Face(face);
        }
    }
};

const ClassInfo& KitFont::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitFont, Asset>("Engine.KitFont")
                                      .Field("file", &KitFont::file)
                                      .Field("size", &KitFont::size)
                                      .Field("fallbacks", &KitFont::fallbacks)
                                      .Build();
    return info;
}

const ClassInfo& KitFont::GetClass() const
{
    return StaticClass();
}

// Defaulted here, where Face is a complete type, so that destroying m_face can run its destructor.
KitFont::KitFont() = default;
KitFont::~KitFont() = default;

std::filesystem::path KitFont::FontDirectory()
{
    if (const char* folder = std::getenv("SNOWBOARD_FONT_DIR"); folder != nullptr && *folder != '\0')
    {
        return folder;
    }
    return "/usr/share/fonts/truetype";
}

KitFont::Face* KitFont::GetFace() const
{
    if (m_faceTried)
    {
        return m_face.get();
    }
    // Set before the checks, so a failure is logged once and not tried again. For the same reason,
    // changing file or size after the first query does not affect the face.
    m_faceTried = true;
    const std::filesystem::path relative(file);
    if (!StaysInside(relative))
    {
        Log::Error("Font " + GetName() + ": file \"" + file + "\" is not a path inside the font folder");
        return nullptr;
    }
    const std::filesystem::path path = FontDirectory() / relative;
    FT_Library library = Library();
    auto face = std::make_unique<Face>();
    if (library == nullptr || FT_New_Face(library, path.string().c_str(), 0, &face->face) != 0)
    {
        // Keeps ~Face from closing a face that was never opened.
        face->face = nullptr;
        Log::Error("Font " + GetName() + ": cannot open " + path.string());
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(std::max(1, size))) != 0)
    {
        Log::Error("Font " + GetName() + ": cannot use size " + std::to_string(size));
        return nullptr;
    }
    m_face = std::move(face);
    return m_face.get();
}

bool KitFont::IsLoaded() const
{
    return GetFace() != nullptr;
}

bool KitFont::HasGlyph(char32_t aCodePoint) const
{
    const Face* face = GetFace();
    return face != nullptr && FT_Get_Char_Index(face->face, aCodePoint) != 0;
}

float KitFont::MeasureGlyph(char32_t aCodePoint) const
{
    const Face* face = GetFace();
    if (face == nullptr)
    {
        // An estimate: 16 for size 32. It is not negative, so Advance accepts it and does not
        // search the fallbacks.
        return static_cast<float>(size) * UNLOADED_ADVANCE_RATIO;
    }
    const FT_UInt index = FT_Get_Char_Index(face->face, aCodePoint);
    if (index == 0 || FT_Load_Glyph(face->face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
    {
        return -1.0f;
    }
    // FreeType gives the advance in 64ths of a pixel, so 640 becomes 10.
    return static_cast<float>(face->face->glyph->advance.x) / FIXED_26_6;
}

float KitFont::Advance(char32_t aCodePoint) const
{
    if (aCodePoint == U'\n' || aCodePoint == U'\r')
    {
        return 0.0f;
    }
    if (auto found = m_advances.find(aCodePoint); found != m_advances.end())
    {
        return found->second;
    }
    float advance = MeasureGlyph(aCodePoint);
    for (std::size_t i = 0; advance < 0.0f && i < fallbacks.size(); ++i)
    {
        // HasGlyph is false for a fallback that did not load, which keeps its estimated widths
        // out.
        if (const auto* fallback = Resources::Load<KitFont>(fallbacks[i]);
            fallback != nullptr && fallback != this && fallback->HasGlyph(aCodePoint))
        {
            // Converts from the fallback's size to this one: 10 pixels at size 20 become 20 at
            // size 40.
            advance = fallback->Advance(aCodePoint) * static_cast<float>(size) / static_cast<float>(fallback->size);
        }
    }
    if (advance < 0.0f)
    {
        Log::Warning("Font " + GetName() + " has no glyph for U+" + [aCodePoint] {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(aCodePoint));
            return std::string(buffer);
        }() + "; it is shown as '?'");
        advance = aCodePoint == MISSING_GLYPH ? 0.0f : std::max(0.0f, MeasureGlyph(MISSING_GLYPH));
    }
    // Stored whatever its source, so the warning appears once per code point, and stored before
    // the event, so that a listener asking for the same character finds it here.
    m_advances.emplace(aCodePoint, advance);
    TextureRebuilt.Raise(*this);
    return advance;
}

float KitFont::Kerning(char32_t aLeft, char32_t aRight) const
{
    // The left character takes the upper 32 bits, which keeps A V and V A as separate entries.
    const std::uint64_t pair = (static_cast<std::uint64_t>(aLeft) << 32) | aRight;
    if (auto found = m_kerning.find(pair); found != m_kerning.end())
    {
        return found->second;
    }
    float kerning = 0.0f;
    const Face* face = GetFace();
    if (face != nullptr && FT_HAS_KERNING(face->face))
    {
        FT_Vector delta{};
        const FT_UInt left = FT_Get_Char_Index(face->face, aLeft);
        const FT_UInt right = FT_Get_Char_Index(face->face, aRight);
        if (left != 0 && right != 0 && FT_Get_Kerning(face->face, left, right, FT_KERNING_UNSCALED, &delta) == 0)
        {
            // Unscaled kerning is in font units: -128 at size 32 with 2048 units per em gives -2
            // pixels.
            kerning =
                static_cast<float>(delta.x) * static_cast<float>(size) / static_cast<float>(face->face->units_per_EM);
        }
    }
    m_kerning.emplace(pair, kerning);
    return kerning;
}

float KitFont::LineHeight() const
{
    const Face* face = GetFace();
    if (face == nullptr)
    {
        return static_cast<float>(size);
    }
    return static_cast<float>(face->face->height) * static_cast<float>(size) /
           static_cast<float>(face->face->units_per_EM);
}

} // namespace engine
