#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

namespace engine
{

// A mesh's metadata: no vertex data headless, only its count and local bounds.
class Mesh : public Asset
{
    ENGINE_CLASS(Mesh)

public:
    Bounds GetBounds() const { return Bounds(boundsCenter, boundsSize); }
    void SetBounds(const Bounds& aBounds);

    int vertexCount = 0;
    Vector3 boundsCenter;
    Vector3 boundsSize;
};

} // namespace engine
