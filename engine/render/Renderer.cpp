#include "engine/render/Renderer.h"

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine
{

namespace
{

constexpr const char* COPY_SUFFIX = " (Instance)";
constexpr const char* DEFAULT_MATERIAL_NAME = "Default-Material";
constexpr int BOX_CORNERS = 8;

bool SameBits(Vector3 a, Vector3 b)
{
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

bool SameBits(const Bounds& a, const Bounds& b)
{
    return SameBits(a.center, b.center) && SameBits(a.extents, b.extents);
}

// One world axis (a row of the matrix) of the box's eight corners, walked one by one.
void RowByCorners(const Matrix4x4& aToWorld, int aRow, Vector3 aLow, Vector3 aHigh, float& aMin, float& aMax)
{
    aMin = Mathf::Infinity();
    aMax = Mathf::NegativeInfinity();
    for (int corner = 0; corner < BOX_CORNERS; ++corner)
    {
        const Vector3 point((corner & 1) ? aHigh.x : aLow.x, (corner & 2) ? aHigh.y : aLow.y,
                            (corner & 4) ? aHigh.z : aLow.z);
        const float value = aToWorld.m(aRow, 0) * point.x + aToWorld.m(aRow, 1) * point.y +
                            aToWorld.m(aRow, 2) * point.z + aToWorld.m(aRow, 3);
        aMin = Mathf::Min(aMin, value);
        aMax = Mathf::Max(aMax, value);
    }
}

// A world axis of the corners is a sum of one term per local axis, and a rounded sum never
// falls when a term grows: the lowest corner sums each term's lower value, in the corners'
// own order, so it has their value. Only a zero's sign may differ, which the box's centre
// and size do not keep. A value not finite leaves the axis to the corners.
void RowBounds(const Matrix4x4& aToWorld, int aRow, Vector3 aLow, Vector3 aHigh, float& aMin, float& aMax)
{
    const float x0 = aToWorld.m(aRow, 0) * aLow.x;
    const float x1 = aToWorld.m(aRow, 0) * aHigh.x;
    const float y0 = aToWorld.m(aRow, 1) * aLow.y;
    const float y1 = aToWorld.m(aRow, 1) * aHigh.y;
    const float z0 = aToWorld.m(aRow, 2) * aLow.z;
    const float z1 = aToWorld.m(aRow, 2) * aHigh.z;
    aMin = Mathf::Min(x0, x1) + Mathf::Min(y0, y1) + Mathf::Min(z0, z1) + aToWorld.m(aRow, 3);
    aMax = Mathf::Max(x0, x1) + Mathf::Max(y0, y1) + Mathf::Max(z0, z1) + aToWorld.m(aRow, 3);
    // v - v is 0 for a finite v and NaN otherwise, and NaN carries through the sum.
    const float check =
        (x0 - x0) + (x1 - x1) + (y0 - y0) + (y1 - y1) + (z0 - z0) + (z1 - z1) + (aMin - aMin) + (aMax - aMax);
    if (check != 0.0f)
    {
        RowByCorners(aToWorld, aRow, aLow, aHigh, aMin, aMax);
    }
}

// Renderers in creation order. Deleting one only nulls its slot: a scene unload deletes
// thousands, so the holes are closed once, when the next walk begins. The slots whose
// object may take the will-render hook are few; their list is made again only after a
// renderer came or went or an object's count of hook takers changed.
struct RendererList
{
    std::vector<Renderer*> slots;
    int walks = 0;
    bool holes = false;
    std::uint64_t changes = 0;
    std::vector<std::size_t> hooked;
    std::uint64_t hookedChanges = 0;
    std::uint64_t hookedTakerChanges = 0;
    bool hookedMade = false;
    // Where the next look-up of a walk is likely to land: just after the last one.
    std::size_t hookedHint = 0;

    void MakeHooked()
    {
        hooked.clear();
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
        {
            const Renderer* renderer = slots[slot];
            if (renderer && renderer->HasSceneObject() && renderer->GetSceneObject().MayTakeWillRender())
            {
                hooked.push_back(slot);
            }
        }
        hookedChanges = changes;
        hookedTakerChanges = SceneObject::WillRenderTakerChanges();
        hookedMade = true;
    }
};

RendererList& List()
{
    static RendererList list;
    return list;
}

} // namespace

Renderer::Renderer()
{
    RendererList& list = List();
    m_slot = list.slots.size();
    list.slots.push_back(this);
    ++list.changes;
}

Renderer::~Renderer()
{
    RendererList& list = List();
    list.slots[m_slot] = nullptr;
    list.holes = true;
    ++list.changes;
}

Renderer::Walk::Walk()
    : m_slots(List().slots)
{
    RendererList& list = List();
    if (list.walks == 0 && list.holes)
    {
        std::erase(list.slots, nullptr);
        for (std::size_t slot = 0; slot < list.slots.size(); ++slot)
        {
            list.slots[slot]->m_slot = slot;
        }
        list.holes = false;
        ++list.changes;
    }
    ++list.walks;
}

std::size_t Renderer::Walk::NextHooked(std::size_t aFrom) const
{
    RendererList& list = List();
    if (!list.hookedMade || list.hookedChanges != list.changes ||
        list.hookedTakerChanges != SceneObject::WillRenderTakerChanges())
    {
        list.MakeHooked();
    }
    const std::vector<std::size_t>& hooked = list.hooked;
    std::size_t at = list.hookedHint;
    if (!(at < hooked.size() && hooked[at] >= aFrom && (at == 0 || hooked[at - 1] < aFrom)))
    {
        at = static_cast<std::size_t>(std::lower_bound(hooked.begin(), hooked.end(), aFrom) - hooked.begin());
    }
    list.hookedHint = at + 1;
    return at == hooked.size() ? m_slots.size() : hooked[at];
}

Renderer::Walk::~Walk()
{
    --List().walks;
}

const ClassInfo& Renderer::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Renderer, Component>("Engine.Renderer")
                                      .Abstract()
                                      .Field("sharedMaterials", &Renderer::sharedMaterials)
                                      .Field("localBoundsCenter", &Renderer::localBoundsCenter)
                                      .Field("localBoundsSize", &Renderer::localBoundsSize)
                                      .Field("useLightProbes", &Renderer::useLightProbes)
                                      .Field("probeAnchor", &Renderer::probeAnchor)
                                      .Field("receiveShadows", &Renderer::receiveShadows)
                                      .Field("sortingOrder", &Renderer::sortingOrder)
                                      .Build();
    return info;
}

Material* Renderer::GetSharedMaterial() const
{
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Material* aMaterial)
{
    if (sharedMaterials.empty())
    {
        sharedMaterials.emplace_back();
    }
    sharedMaterials.front() = aMaterial;
}

std::vector<Material*> Renderer::GetSharedMaterials() const
{
    std::vector<Material*> materials;
    for (const Ref<Material>& material : sharedMaterials)
    {
        materials.push_back(material.Get());
    }
    return materials;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& aMaterials)
{
    sharedMaterials.assign(aMaterials.begin(), aMaterials.end());
}

Material* Renderer::GetMaterial()
{
    if (sharedMaterials.empty())
    {
        sharedMaterials.emplace_back();
    }
    return OwnCopy(0);
}

std::vector<Material*> Renderer::GetMaterials()
{
    std::vector<Material*> materials;
    for (std::size_t slot = 0; slot < sharedMaterials.size(); ++slot)
    {
        materials.push_back(OwnCopy(slot));
    }
    return materials;
}

// The box is kept for the pose version and the local bounds (bit for bit, so a signed
// zero counts as a change) it was made from: readers often ask several times a frame.
Bounds Renderer::GetBounds() const
{
    return BoundsOf(GetLocalBounds());
}

Bounds Renderer::BoundsOf(const Bounds& aLocal) const
{
    const Transform& transform = GetTransform();
    if (m_boundsCache.poseVersion != transform.PoseVersion() || !SameBits(m_boundsCache.local, aLocal))
    {
        m_boundsCache.world = WorldBounds(aLocal, transform.LocalToWorldMatrix());
        m_boundsCache.local = aLocal;
        m_boundsCache.poseVersion = transform.PoseVersion();
    }
    return m_boundsCache.world;
}

Bounds Renderer::WorldBounds(const Bounds& aLocal, const Matrix4x4& aToWorld)
{
    const Vector3 localLow = aLocal.center - aLocal.extents;
    const Vector3 localHigh = aLocal.center + aLocal.extents;
    Vector3 low;
    Vector3 high;
    RowBounds(aToWorld, 0, localLow, localHigh, low.x, high.x);
    RowBounds(aToWorld, 1, localLow, localHigh, low.y, high.y);
    RowBounds(aToWorld, 2, localLow, localHigh, low.z, high.z);
    Bounds world;
    world.SetMinMax(low, high);
    return world;
}

Material* Renderer::OwnCopy(std::size_t aSlot)
{
    Material* shared = sharedMaterials[aSlot].Get();
    if (shared && IsOwnCopy(shared))
    {
        return shared;
    }
    auto copy = shared ? std::make_unique<Material>(*shared) : std::make_unique<Material>();
    copy->SetName((shared ? shared->GetName() : std::string(DEFAULT_MATERIAL_NAME)) + COPY_SUFFIX);
    Material* made = copy.get();
    m_copies.push_back(std::move(copy));
    sharedMaterials[aSlot] = made;
    return made;
}

bool Renderer::IsOwnCopy(const Material* aMaterial) const
{
    return std::any_of(m_copies.begin(), m_copies.end(),
                       [aMaterial](const std::unique_ptr<Material>& aCopy) { return aCopy.get() == aMaterial; });
}

} // namespace engine
