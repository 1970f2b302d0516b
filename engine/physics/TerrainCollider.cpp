/*
 * Turns a grid of height samples into a Bullet height field. Each setter stores its value and
 * passes through Changed, which rebuilds the shape once the collider has physics state. The
 * rebuild reaches BuildShape, where IsUsable checks dimensions, sample count and size together.
 * Setters accept whatever they are given, so bad values show up as a log line at build time.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsState.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(TerrainCollider);

namespace
{
constexpr int UP_AXIS_Y = 1;
} // namespace

const ClassInfo& TerrainCollider::StaticClass()
{
    static const ClassInfo info = ClassBuilder<TerrainCollider, Collider>("Engine.TerrainCollider")
                                      .Property("width", &TerrainCollider::GetWidth, &TerrainCollider::SetWidth)
                                      .Property("length", &TerrainCollider::GetLength, &TerrainCollider::SetLength)
                                      .Property("size", &TerrainCollider::GetSize, &TerrainCollider::SetSize)
                                      .Property("heights", &TerrainCollider::GetHeights, &TerrainCollider::SetHeights)
                                      .Build();
    return info;
}

void TerrainCollider::SetWidth(int aWidth)
{
    m_width = aWidth;
    Changed();
}

void TerrainCollider::SetLength(int aLength)
{
    m_length = aLength;
    Changed();
}

void TerrainCollider::SetSize(Vector3 aSize)
{
    m_size = aSize;
    Changed();
}

void TerrainCollider::SetHeights(std::vector<float> aHeights)
{
    m_heights = std::move(aHeights);
    Changed();
}

// Replaces all four values before a single rebuild. Changing width, length and heights one by one
// on a live collider rebuilds after each, and the steps between can fail the sample count check.
void TerrainCollider::SetHeightField(int aWidth, int aLength, std::vector<float> aHeights, Vector3 aSize)
{
    m_width = aWidth;
    m_length = aLength;
    m_heights = std::move(aHeights);
    m_size = aSize;
    Changed();
}

void TerrainCollider::Changed()
{
    if (PhysicsAccess::State(*this))
    {
        RebuildShape();
    }
}

bool TerrainCollider::IsUsable() const
{
    // A collider not yet given a field is no error, so nothing is logged.
    if (m_heights.empty() && m_width == 0 && m_length == 0)
    {
        return false;
    }
    // The minimum is tested first, so no negative dimension reaches the unsigned product, which is
    // also wide enough not to overflow int.
    if (m_width < 2 || m_length < 2 ||
        m_heights.size() != static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_length))
    {
        Log::Error("TerrainCollider: needs at least 2 x 2 samples and width * length heights; the field is left out",
                   this);
        return false;
    }
    const bool sizeValid = std::isfinite(m_size.x) && std::isfinite(m_size.y) && std::isfinite(m_size.z) &&
                           m_size.x > 0.0f && m_size.y >= 0.0f && m_size.z > 0.0f;
    if (!sizeValid || !std::all_of(m_heights.begin(), m_heights.end(), [](float h) { return std::isfinite(h); }))
    {
        Log::Error(
            "TerrainCollider: size and heights must be finite (size.x and size.z positive); the field is left out",
            this);
        return false;
    }
    return true;
}

bool TerrainCollider::BuildShape(ColliderState& aState) const
{
    if (!IsUsable())
    {
        return false;
    }
    aState.heights.clear();
    for (float sample : m_heights)
    {
        aState.heights.push_back(sample * m_size.y);
    }
    // IsUsable guarantees at least four samples, so both iterators are valid. Samples from 0.2 to
    // 0.6 with size.y 10 give 2 and 6, and the shape is then raised by 4.
    const auto [low, high] = std::minmax_element(aState.heights.begin(), aState.heights.end());
    const float minHeight = *low;
    const float maxHeight = *high;
    // Bullet keeps the pointer instead of copying the samples, so aState.heights must stay
    // unchanged while the shape lives.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(m_width, m_length, aState.heights.data(), minHeight,
                                                             maxHeight, UP_AXIS_Y, false);
    // Five samples span four cells: a size.x of 100 gives a spacing of 25. The y scale is 1
    // because the heights already include size.y.
    shape->setLocalScaling(
        btVector3(m_size.x / static_cast<float>(m_width - 1), 1.0f, m_size.z / static_cast<float>(m_length - 1)));
    // Bullet centres the field on its bounds; the offset puts its corner at the origin.
    aState.shapeOffset.setOrigin(btVector3(m_size.x * 0.5f, (minHeight + maxHeight) * 0.5f, m_size.z * 0.5f));
    aState.shape = std::move(shape);
    return true;
}

} // namespace engine
