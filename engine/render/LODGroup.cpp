/*
 * Registers LODGroup and describes its two settings to reflection as "Engine.LODGroup"; the
 * description is built on the first StaticClass call and reused after that.
 */
#include "engine/render/LODGroup.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(LODGroup);

const ClassInfo& LODGroup::StaticClass()
{
    static const ClassInfo info = ClassBuilder<LODGroup, Component>("Engine.LODGroup")
                                      .Field("size", &LODGroup::size)
                                      .Field("animateCrossFading", &LODGroup::animateCrossFading)
                                      .Build();
    return info;
}

} // namespace engine
