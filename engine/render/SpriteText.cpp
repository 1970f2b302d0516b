/*
 * Gives the text label its reflected description, built on the first StaticClass call, with the
 * text as its one field.
 */
#include "engine/render/SpriteText.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(SpriteText);

const ClassInfo& SpriteText::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<SpriteText, Component>("Engine.SpriteText").Field("text", &SpriteText::text).Build();
    return info;
}

} // namespace engine
