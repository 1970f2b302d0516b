#pragma once

#include "engine/core/Event.h"
#include "engine/ui/KitWidget.h"

#include <string>

namespace engine
{

class KitTextMesh;

// The sprite kit's text label. It keeps the source text, its room (`maxWidth`,
// `maxHeight`; 0 is no limit) and tells listeners when the text changes; the glyphs are
// drawn by the KitTextMesh on the same object, which gets the text on every change.
class KitText : public KitWidget
{
    ENGINE_CLASS(KitText)

public:
    void Awake() override;

    const std::string& Text() const { return text; }
    void SetText(std::string aText);
    KitTextMesh* TextMesh() const;
    // What the player sees: the renderer's text (after any fitting), empty when hidden.
    std::string ShownText() const;
    float TotalWidth() const;

    Event<> TextChanged;

    std::string text;
    float maxWidth = 0.0f;
    float maxHeight = 0.0f;
};

// The label text entry writes into is the kit's label; the sprite UI's name for it.
using SpriteText = KitText;

} // namespace engine
