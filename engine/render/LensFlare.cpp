/*
 * Registers LensFlare and describes its brightness, colour and fade speed to reflection; the count
 * raised by Reinitialise is left out of the field list, so it stays plain run-time state.
 */
#include "engine/render/LensFlare.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(LensFlare);

const ClassInfo& LensFlare::StaticClass()
{
    static const ClassInfo info = ClassBuilder<LensFlare, Component>("Engine.LensFlare")
                                      .Field("brightness", &LensFlare::brightness)
                                      .Field("color", &LensFlare::color)
                                      .Field("fadeSpeed", &LensFlare::fadeSpeed)
                                      .Build();
    return info;
}

} // namespace engine
