#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

// A TrueType font at one pixel size, measured with FreeType: glyph advances, kerning and
// the line height, in pixels at `size`. Loaded as a data asset ("Engine.KitFont") naming a
// file under the system font folder (SNOWBOARD_FONT_DIR, else /usr/share/fonts/truetype).
// Same file, same size, same metrics: every run wraps and fits text identically.
// Glyphs the file lacks come from the fonts in `fallbacks` (asset paths), tried in order.
class KitFont : public Asset
{
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;

    static constexpr int DEFAULT_SIZE = 32;

    KitFont();
    ~KitFont() override;

    // The font folder every `file` is read from; a path leaving it is refused.
    static std::filesystem::path FontDirectory();

    // Pixels at `size`. A glyph no font has measures as '?' and logs once per font and
    // code point.
    float Advance(char32_t aCodePoint) const;
    float Kerning(char32_t aLeft, char32_t aRight) const;
    float LineHeight() const;
    bool HasGlyph(char32_t aCodePoint) const;
    // False when the file could not be opened (one log line); such a font measures every
    // glyph at half its size so text stays laid out.
    bool IsLoaded() const;

    // Raised the first time a glyph is measured (the dynamic font building its texture).
    mutable Event<const KitFont&> TextureRebuilt;

    std::string file;
    int size = DEFAULT_SIZE;
    std::vector<std::string> fallbacks;

private:
    struct Face;

    Face* GetFace() const;
    float MeasureGlyph(char32_t aCodePoint) const;

    mutable std::unique_ptr<Face> m_face;
    mutable bool m_faceTried = false;
    mutable std::unordered_map<char32_t, float> m_advances;
    mutable std::unordered_map<std::uint64_t, float> m_kerning;
};

} // namespace engine
