#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/render/Renderer.h"

namespace engine
{

// Draws the mesh of the MeshFilter on its object; its local bounds are that mesh's,
// or its own when there is none.
class MeshRenderer : public Renderer
{
    ENGINE_CLASS(MeshRenderer)

public:
    Bounds GetLocalBounds() const override;
};

} // namespace engine
