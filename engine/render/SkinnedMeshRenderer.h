#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine
{

class Transform;

// A mesh skinned to bones; its local bounds are the mesh's, or its own when there is none.
class SkinnedMeshRenderer : public Renderer
{
    ENGINE_CLASS(SkinnedMeshRenderer)

public:
    Bounds GetLocalBounds() const override;

    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
};

} // namespace engine
