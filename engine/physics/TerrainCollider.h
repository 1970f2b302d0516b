#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace engine
{

// A height field whose corner is the object's origin: width samples along x and length
// samples along z, row by row (heights[z * width + x]), each 0..1 of size.y; size.x and
// size.z are the extents, m. Bad dimensions log one line and leave it out of the world.
class TerrainCollider final : public Collider
{
    ENGINE_CLASS(TerrainCollider)

public:
    int GetWidth() const { return m_width; }
    int GetLength() const { return m_length; }
    Vector3 GetSize() const { return m_size; }
    const std::vector<float>& GetHeights() const { return m_heights; }
    void SetWidth(int aWidth);
    void SetLength(int aLength);
    void SetSize(Vector3 aSize);
    void SetHeights(std::vector<float> aHeights);
    void SetHeightField(int aWidth, int aLength, std::vector<float> aHeights, Vector3 aSize);

protected:
    bool BuildShape(ColliderState& aState) const override;

private:
    bool IsUsable() const;
    void Changed();

    int m_width = 0;
    int m_length = 0;
    Vector3 m_size{1.0f, 1.0f, 1.0f};
    std::vector<float> m_heights;
};

} // namespace engine
