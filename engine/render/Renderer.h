#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Transform;
struct Matrix4x4;

// Base of everything that would draw. Shared materials are assets (or copies) the
// renderer only refers to; GetMaterial() gives the renderer its own copy of the shared
// one the first time it is asked, and from then on that copy is also the shared one.
// The copies live as long as the renderer. Headless no pixels are drawn (IsVisible stays
// false), but each camera tells the objects it would draw (Component::OnWillRenderObject).
class Renderer : public Component
{
    ENGINE_CLASS(Renderer)

public:
    Renderer();
    ~Renderer() override;

    // A walk over every renderer not yet deleted (templates included), in creation order.
    // While any walk lasts, a renderer deleted leaves a null slot and a new one is
    // appended, so the indices stay valid.
    class Walk
    {
    public:
        Walk();
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        // Inline: the culling passes ask these once per renderer per camera.
        std::size_t Count() const { return m_slots.size(); }
        Renderer* At(std::size_t aIndex) const { return m_slots[aIndex]; }
        // The first index from aFrom on whose renderer sits on an object that may take
        // OnWillRenderObject (SceneObject::MayTakeWillRender), or Count(): the others are
        // skipped without being looked at.
        std::size_t NextHooked(std::size_t aFrom) const;

    private:
        const std::vector<Renderer*>& m_slots;
    };

    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* aMaterial);
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& aMaterials);
    // This renderer's own copy of its first material (made now if needed); an empty
    // slot gets a fresh default material.
    Material* GetMaterial();
    void SetMaterial(Material* aMaterial) { SetSharedMaterial(aMaterial); }
    std::vector<Material*> GetMaterials();

    // The local bounds through the transform, as a world axis-aligned box.
    Bounds GetBounds() const;
    // GetBounds for local bounds the caller has just read from GetLocalBounds, which a
    // mesh renderer finds through its object's components.
    Bounds BoundsOf(const Bounds& aLocal) const;
    virtual Bounds GetLocalBounds() const { return Bounds(localBoundsCenter, localBoundsSize); }
    bool IsVisible() const { return false; }

    std::vector<Ref<Material>> sharedMaterials;
    Vector3 localBoundsCenter;
    Vector3 localBoundsSize;
    bool useLightProbes = true;
    Ref<Transform> probeAnchor;
    bool receiveShadows = true;
    int sortingOrder = 0;

private:
    struct BoundsCache
    {
        // Transform pose versions start at 1.
        std::uint64_t poseVersion = 0;
        Bounds local;
        Bounds world;
    };

    static Bounds WorldBounds(const Bounds& aLocal, const Matrix4x4& aToWorld);
    Material* OwnCopy(std::size_t aSlot);
    bool IsOwnCopy(const Material* aMaterial) const;

    std::vector<std::unique_ptr<Material>> m_copies;
    mutable BoundsCache m_boundsCache;
    // This renderer's place in the list the walks go over.
    std::size_t m_slot = 0;
};

} // namespace engine
