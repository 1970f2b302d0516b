/*
 * Small independent components that bring scenery to life. The crowd animator is a chain in which
 * the end of one idle triggers the next. Two components play a clip once, one on a trigger and one
 * by polling the game state, and both depend on the animated-prop quality. The rotating components
 * advance by frame time, and the last one just deactivates its object.
 */
#include "presentation/SceneryAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqGameState.h"
#include "framework/TqPawn.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardGame.h"

ENGINE_REGISTER_CLASS(SnowboardCrowdAnimator);
ENGINE_REGISTER_CLASS(SnowboardTriggeredAnimation);
ENGINE_REGISTER_CLASS(SnowboardAfterIntroAnimation);
ENGINE_REGISTER_CLASS(AutoRotate);
ENGINE_REGISTER_CLASS(AutoSpin);
ENGINE_REGISTER_CLASS(Hider);

namespace
{

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// Not of unit length (about 1.94), so AutoRotate normalizes it before use.
constexpr engine::Vector3 AUTO_ROTATE_AXIS = engine::Vector3(0.3f, 1.2f, 1.5f);

// Prop animations run from this animated-prop quality up.
bool PropsAnimate()
{
    return TqQualitySettings::AnimatedPropQuality() >= eQualityLevel::Med;
}

Tq_GameplayFramework::TqGame* ActiveGame()
{
    return Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo()->ActiveGame();
}

} // namespace

const engine::ClassInfo& SnowboardCrowdAnimator::StaticClass()
{
    // OnIdleDone is registered by name so that it can be reached through reflection; the animator
    // is marked as not serialized because Start looks it up.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardCrowdAnimator, engine::Component>("SnowboardCrowdAnimator")
            .Field("gender", &SnowboardCrowdAnimator::gender)
            .NonSerialized("animator", &SnowboardCrowdAnimator::animator)
            .Method("OnIdleDone", &SnowboardCrowdAnimator::OnIdleDone)
            .Build();
    return info;
}

// Fires the first idle, which sets the chain going; from then on OnIdleDone keeps it running. The
// animator has to be stored first, as FireIdle does nothing without it.
void SnowboardCrowdAnimator::Start()
{
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    FireIdle();
}

// The argument plays no part in the choice: whichever idle ended, the next one is drawn at random.
void SnowboardCrowdAnimator::OnIdleDone(std::string /*type*/)
{
    FireIdle();
}

void SnowboardCrowdAnimator::FireIdle()
{
    engine::Animator* skeleton = animator.Get();
    if (skeleton == nullptr)
    {
        return;
    }
    // The upper bound is exclusive, hence the + 1: the draw is 1, 2 or 3, and the same idle may
    // come twice in a row. For a female spectator a draw of 2 sets "female_behav_02". Any other
    // gender value uses the male prefix.
    const int idle = engine::Random::Global().Range(1, IDLE_COUNT + 1);
    const std::string prefix = gender == eCrowdGender::female ? "female_behav_0" : "male_behav_0";
    skeleton->SetTrigger(prefix + std::to_string(idle));
}

const engine::ClassInfo& SnowboardTriggeredAnimation::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardTriggeredAnimation, engine::Component>("SnowboardTriggeredAnimation")
            .NonSerialized("TriggeredAnimation", &SnowboardTriggeredAnimation::TriggeredAnimation)
            .Field("CorrespondingAnimationObjectName", &SnowboardTriggeredAnimation::CorrespondingAnimationObjectName)
            .NonSerialized("AnimationTriggered", &SnowboardTriggeredAnimation::AnimationTriggered)
            .Build();
    return info;
}

void SnowboardTriggeredAnimation::Awake()
{
    engine::SceneObject* animated = engine::SceneObject::Find(CorrespondingAnimationObjectName);
    if (animated == nullptr)
    {
        return;
    }
    if (!PropsAnimate())
    {
        animated->SetActive(false);
        return;
    }
    if (auto* animation = animated->GetComponent<engine::Animation>())
    {
        // Keeps the clip from starting by itself, so that it waits for OnTriggerEnter.
        animation->playAutomatically = false;
        TriggeredAnimation = engine::Ref<engine::Animation>(animation);
    }
}

void SnowboardTriggeredAnimation::OnTriggerEnter(engine::Collider& aOther)
{
    engine::Animation* animation = TriggeredAnimation.Get();
    // Quality is tested again because it can change after Awake. The pawn must sit on the same
    // object as the collider that entered, so other colliders do not use up the single play.
    if (!PropsAnimate() || AnimationTriggered || animation == nullptr || ActiveGame() == nullptr ||
        aOther.GetSceneObject().GetComponent<Tq_GameplayFramework::TqPawn>() == nullptr)
    {
        return;
    }
    AnimationTriggered = true;
    animation->Play();
}

const engine::ClassInfo& SnowboardAfterIntroAnimation::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAfterIntroAnimation, engine::Component>("SnowboardAfterIntroAnimation")
            .Field("afterIntroAnimation", &SnowboardAfterIntroAnimation::afterIntroAnimation)
            .NonSerialized("sGame", &SnowboardAfterIntroAnimation::sGame)
            .NonSerialized("triggerAnimation", &SnowboardAfterIntroAnimation::triggerAnimation)
            .Build();
    return info;
}

// Polls until the clip has been started. The first successful lookup of the game ends that Update,
// so readiness is checked from the next one on.
void SnowboardAfterIntroAnimation::Update()
{
    if (!PropsAnimate() || triggerAnimation)
    {
        return;
    }
    // Stays empty while there is no active game or it is not a SnowboardGame, so the lookup is
    // repeated on each Update until it succeeds.
    if (!sGame)
    {
        sGame = engine::Ref<SnowboardGame>(dynamic_cast<SnowboardGame*>(ActiveGame()));
        return;
    }
    const Tq_GameplayFramework::TqGameState* state = sGame->GameState();
    if (state != nullptr && state->AllPlayersReady)
    {
        // Set even when no animation is assigned, so the polling ends either way.
        triggerAnimation = true;
        if (engine::Animation* animation = afterIntroAnimation.Get())
        {
            animation->Play();
        }
    }
}

const engine::ClassInfo& AutoRotate::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AutoRotate, engine::Component>("AutoRotate").Build();
    return info;
}

void AutoRotate::Update()
{
    engine::Transform& transform = GetTransform();
    // Multiplying on the right turns the object about the axis in its own local frame. A frame of
    // 0.02 s adds 1 degree, and a full turn takes 7.2 s at any frame rate.
    transform.SetLocalRotation(
        transform.GetLocalRotation() *
        engine::Quaternion::AngleAxis(DEGREES_PER_SECOND * engine::Time::DeltaTime(), AUTO_ROTATE_AXIS.Normalized()));
}

const engine::ClassInfo& AutoSpin::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<AutoSpin, engine::Component>("AutoSpin")
                                              .Field("m_spinAxis", &AutoSpin::m_spinAxis)
                                              .NonSerialized("m_deltaTime", &AutoSpin::m_deltaTime)
                                              .NonSerialized("m_originalRotation", &AutoSpin::m_originalRotation)
                                              .Build();
    return info;
}

void AutoSpin::Awake()
{
    // The authored angles are the fixed start that Update adds to.
    m_originalRotation = GetTransform().GetLocalEulerAngles();
}

void AutoSpin::Update()
{
    // Despite its name this is the total time spun, not one frame's step. Angles are computed from
    // the start each time and not read back, so rounding does not build up, and rotation set by
    // other code is overwritten. With m_spinAxis (0, 30, 0), after 2 s the y angle is 60 degrees
    // past its start.
    m_deltaTime += engine::Time::DeltaTime();
    GetTransform().SetLocalEulerAngles(m_originalRotation + m_spinAxis * m_deltaTime);
}

const engine::ClassInfo& Hider::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Hider, engine::Component>("Hider").Method("DoHide", &Hider::DoHide).Build();
    return info;
}

// Deactivates the whole object and not just this component; the class has no way to switch it on
// again, so that is up to the caller.
void Hider::DoHide()
{
    GetSceneObject().SetActive(false);
}
