/*
 * Keeps a shadow patch on the ground under the rider's board and tells its material how far away
 * the board is. Awake applies the shadow quality and subscribes to its changes; QualityChanged
 * then creates or removes the patch. LateUpdate projects the board onto the ground plane, aligns
 * the patch and sends colour and distance. It does nothing while the patch, pawn or board is
 * missing, so a failed load only costs the shadow.
 */
#include "presentation/BlobShadow.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqLevelInfo.h"
#include "framework/TqQualitySettings.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <cmath>

ENGINE_REGISTER_CLASS(BlobShadow);

namespace
{

using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// The board at or below this height over the patch casts the darkest shadow.
constexpr float CONTACT_DISTANCE = 0.05f;
constexpr float DISTANCE_SCALE = 2.0f;
constexpr float DISTANCE_EXPONENT = 0.9f;
constexpr float BAILED_MIN_DISTANCE = 1.0f;
constexpr float FAINT_DISTANCE = 2.0f;
// Ground on this layer never shows a dark patch.
constexpr int FAINT_GROUND_LAYER = 26;
constexpr float SHADOW_COLOR_DIVISOR = 1.5f;

} // namespace

const engine::ClassInfo& BlobShadow::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<BlobShadow, engine::Component>("Tq_SnowboardGame.BlobShadow")
            .Field("m_boardRoot", &BlobShadow::m_boardRoot)
            .Field("feetIKController", &BlobShadow::feetIKController)
            .Field("m_groundOffset", &BlobShadow::m_groundOffset)
            .NonSerialized("m_shadowPlane", &BlobShadow::m_shadowPlane)
            .Method("CreateShadow", &BlobShadow::CreateShadow)
            .Method("DestroyShadow", &BlobShadow::DestroyShadow)
            .Build();
    return info;
}

void BlobShadow::Awake()
{
    m_pawn = engine::Ref<SnowboardPawn>(GetComponent<SnowboardPawn>());
    // Applies the present setting first, since the event only reports later changes.
    QualityChanged();
    TqQualitySettings::OnQualitySettingsApplied.Add(this, &BlobShadow::QualityChanged);
    m_subscribed = true;
}

void BlobShadow::OnDestroy()
{
    // Skips the removal when Awake never subscribed.
    if (m_subscribed)
    {
        TqQualitySettings::OnQualitySettingsApplied.Remove(this, &BlobShadow::QualityChanged);
    }
    DestroyShadow();
}

void BlobShadow::CreateShadow()
{
    // QualityChanged calls this whenever settings are applied, so an existing patch is kept;
    // otherwise a second one would pile up.
    if (m_shadowPlane)
    {
        return;
    }
    engine::SceneObject* patch = engine::Resources::LoadTemplate(SHADOW_RESOURCE);
    if (patch == nullptr)
    {
        engine::Log::Warning(std::string("BlobShadow: the shadow patch \"") + SHADOW_RESOURCE +
                                 "\" is missing; the rider has no blob shadow",
                             this);
        return;
    }
    engine::SceneObject* plane = engine::Instantiate(*patch, &GetTransform(), false);
    plane->GetTransform().SetLocalPosition(Vector3::Zero());
    plane->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    plane->GetTransform().SetLocalScale(Vector3::One());
    m_shadowPlane = engine::Ref<engine::SceneObject>(plane);
}

void BlobShadow::DestroyShadow()
{
    if (engine::SceneObject* plane = m_shadowPlane.Get())
    {
        engine::Destroy(plane);
    }
    // CreateShadow tests this reference, so it is cleared to let a later quality change build a
    // new patch.
    m_shadowPlane = {};
}

void BlobShadow::QualityChanged()
{
    if (TqQualitySettings::ShadowQuality() == eQualityLevel::Min)
    {
        DestroyShadow();
        // The event subscription stays in place while the component is disabled, so raising the
        // quality later still gets here and enables it again.
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    CreateShadow();
}

Vector3 BlobShadow::GetPointOnPlane(Vector3 point, Vector3 existingPointOnPlane, Vector3 planeNormal)
{
    // Takes away the part of the offset that runs along the normal. With a unit normal pointing
    // up, (0, 3, 0) over a plane through (5, 1, 0) has a dot product of 2 and lands on (0, 1, 0).
    return point - planeNormal * Vector3::Dot(planeNormal, point - existingPointOnPlane);
}

float BlobShadow::DistanceValue(float aDistance) const
{
    // A board at contact height gives 0 (the power of a negative base is undefined).
    float value = aDistance <= CONTACT_DISTANCE
                      ? 0.0f
                      : std::pow((aDistance - CONTACT_DISTANCE) * DISTANCE_SCALE, DISTANCE_EXPONENT);
    const SnowboardPawn* pawn = m_pawn.Get();
    if (pawn == nullptr)
    {
        return value;
    }
    // The order decides: bailing only raises the value to at least 1, grinding replaces it with 2,
    // and the ground layer tested last overrides both.
    if (pawn->PawnMode() == eSnowboardPawnMode::Bailed)
    {
        value = engine::Mathf::Max(BAILED_MIN_DISTANCE, value);
    }
    else if (pawn->PawnMode() == eSnowboardPawnMode::Grinding)
    {
        value = FAINT_DISTANCE;
    }
    const engine::Collider* ground = pawn->GroundHit.GetCollider();
    if (ground != nullptr && ground->GetSceneObject().GetLayer() == FAINT_GROUND_LAYER)
    {
        value = FAINT_DISTANCE;
    }
    return value;
}

void BlobShadow::LateUpdate()
{
    engine::SceneObject* plane = m_shadowPlane.Get();
    const SnowboardPawn* pawn = m_pawn.Get();
    const engine::SceneObject* boardRoot = m_boardRoot.Get();
    if (plane == nullptr || pawn == nullptr || boardRoot == nullptr)
    {
        return;
    }
    const engine::Transform& board = boardRoot->GetTransform();
    Vector3 normal = pawn->WorldGroundHit.normal;
    // A weight of 0 keeps the ground's normal, 1 takes the board's own up direction, and values
    // between blend the two.
    if (const SnowboardFeetIK* feet = feetIKController.Get())
    {
        normal = Vector3::Lerp(normal, board.Up(), feet->IKWeight());
    }
    const SnowboardPhysicsComponent* physics = pawn->physicsComponent.Get();
    // Only the point depends on wheel contact; the normal above comes from WorldGroundHit either
    // way.
    const Vector3 ground =
        physics != nullptr && physics->IsWheelGrounded() ? pawn->GroundHit.point : pawn->WorldGroundHit.point;
    engine::Transform& patch = plane->GetTransform();
    // The offset lifts the patch along the normal; without it the patch would lie in the ground
    // plane itself.
    patch.SetPosition(GetPointOnPlane(board.GetPosition(), ground, normal) + normal * m_groundOffset);
    // The cross product is square to the board's side axis and lies in the plane, so the patch
    // turns with the board but stays flat on the ground.
    patch.SetRotation(engine::Quaternion::LookRotation(Vector3::Cross(board.Right(), normal), normal));

    // Measured from the patch's final position, so m_groundOffset counts in the distance.
    const float value = DistanceValue(Vector3::Distance(patch.GetPosition(), board.GetPosition()));
    engine::Renderer* renderer = plane->GetComponent<engine::Renderer>();
    if (renderer == nullptr)
    {
        return;
    }
    engine::Material* material = renderer->GetMaterial();
    // Without a level the material keeps the colour it has, and the distance is still sent.
    if (const Tq_GameplayFramework::TqLevelInfo* level = Tq_GameplayFramework::TqLevelInfo::Instance())
    {
        const auto& lighting = level->lightingInfo;
        material->SetColor("_ShadowColor", lighting.AmbientColor * lighting.AmbientBrightness / SHADOW_COLOR_DIVISOR);
    }
    material->SetFloat("_Distance", value);
}
