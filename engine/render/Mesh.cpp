/*
 * Describes Mesh's vertex count and bounds to the reflection system and splits a Bounds into the
 * two stored vectors.
 */
#include "engine/render/Mesh.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(Mesh);

const ClassInfo& Mesh::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Mesh, Asset>("Engine.Mesh")
                                      .Field("vertexCount", &Mesh::vertexCount)
                                      .Field("boundsCenter", &Mesh::boundsCenter)
                                      .Field("boundsSize", &Mesh::boundsSize)
                                      .Build();
    return info;
}

void Mesh::SetBounds(const Bounds& aBounds)
{
    // Centre and full size are what GetBounds passes back to the Bounds constructor, so both must
    // be stored together.
    boundsCenter = aBounds.center;
    boundsSize = aBounds.Size();
}

} // namespace engine
