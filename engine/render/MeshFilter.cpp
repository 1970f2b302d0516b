/*
 * Describes MeshFilter to the reflection system as a Component with one field, the reference to
 * the shared mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(MeshFilter);

const ClassInfo& MeshFilter::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<MeshFilter, Component>("Engine.MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh).Build();
    return info;
}

} // namespace engine
