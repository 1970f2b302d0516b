#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <string>

// Holds a font's description text and its material, set in the layout.
class FontInfo : public engine::Component
{
    ENGINE_CLASS(FontInfo)

public:
    const std::string& FontText() const { return fontText; }
    engine::Material* FontMaterial() const { return fontMaterial.Get(); }

    std::string fontText;
    engine::Ref<engine::Material> fontMaterial;
};
