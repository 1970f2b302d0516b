/*
 * Registers FontInfo as a component type and binds its text and material fields by name; the class
 * info is built once, on the first call to StaticClass.
 */
#include "foundation/FontInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(FontInfo);

const engine::ClassInfo& FontInfo::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FontInfo, engine::Component>("FontInfo")
                                              .Field("fontText", &FontInfo::fontText)
                                              .Field("fontMaterial", &FontInfo::fontMaterial)
                                              .Build();
    return info;
}
