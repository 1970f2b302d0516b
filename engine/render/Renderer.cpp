#include "engine/render/Renderer.h"

#include "engine/math/Matrix4x4.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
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

// Renderers in creation order. Deleting one only nulls its slot: a scene unload deletes
// thousands, so the holes are closed once, when the next walk begins.
struct RendererList
{
    std::vector<Renderer*> slots;
    int walks = 0;
    bool holes = false;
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
}

Renderer::~Renderer()
{
    RendererList& list = List();
    list.slots[m_slot] = nullptr;
    list.holes = true;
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
    }
    ++list.walks;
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
    const Bounds local = GetLocalBounds();
    const Transform& transform = GetTransform();
    if (m_boundsCache.poseVersion != transform.PoseVersion() || !SameBits(m_boundsCache.local, local))
    {
        m_boundsCache.world = WorldBounds(local, transform.LocalToWorldMatrix());
        m_boundsCache.local = local;
        m_boundsCache.poseVersion = transform.PoseVersion();
    }
    return m_boundsCache.world;
}

Bounds Renderer::WorldBounds(const Bounds& aLocal, const Matrix4x4& aToWorld)
{
    Vector3 low = Vector3::PositiveInfinity();
    Vector3 high = Vector3::NegativeInfinity();
    for (int corner = 0; corner < BOX_CORNERS; ++corner)
    {
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const Vector3 point = aToWorld.MultiplyPoint3x4(aLocal.center + Vector3::Scale(aLocal.extents, sign));
        low = Vector3::Min(low, point);
        high = Vector3::Max(high, point);
    }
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
