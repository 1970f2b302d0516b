#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine
{

// Names the mesh a MeshRenderer on the same object draws. Meshes are shared: headless
// there is no per-object copy to make.
class MeshFilter : public Component
{
    ENGINE_CLASS(MeshFilter)

public:
    Mesh* GetMesh() const { return sharedMesh.Get(); }
    void SetMesh(Mesh* aMesh) { sharedMesh = aMesh; }

    Ref<Mesh> sharedMesh;
};

} // namespace engine
