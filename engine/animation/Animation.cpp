/*
 * Plays named clips as states with a time and a weight, and calls methods on the object's
 * components when a state passes an event. Once per frame a pass bound to the engine's Animation
 * phase advances the active animations by the frame's delta. Play, CrossFade and Stop only change
 * flags, times, weights and fade rates; the next pass acts on them. States are derived from the
 * clips and matched to them by name whenever they are looked up. Events are first gathered from
 * all states and fired last, because a receiver may change the states or delete the animation.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>

namespace engine
{

ENGINE_REGISTER_CLASS(Animation);

namespace
{

// Awoken animations in creation order; an animation leaves the list when it is deleted.
std::vector<Animation*>& Registry()
{
    static std::vector<Animation*> animations;
    return animations;
}

EngineBinding s_binding;

void RunAnimationPass()
{
    // Walks a copy held in Refs, since an event's receiver may create or delete animations and so
    // change the registry in mid-pass. A deleted one tests false and is skipped; one awoken during
    // the pass waits for the next frame.
    std::vector<Ref<Animation>> animations(Registry().begin(), Registry().end());
    const float delta = Time::DeltaTime();
    for (const Ref<Animation>& animation : animations)
    {
        if (animation && animation->IsActiveAndEnabled())
        {
            animation->Advance(delta);
        }
    }
}

void BindToEngine()
{
    // Each Awake comes through here; a second binding would advance the animations twice a frame.
    if (!s_binding.IsBound())
    {
        s_binding.Bind({{FramePhase::Animation, RunAnimationPass}});
    }
}

bool Loops(WrapMode aMode)
{
    // PingPong raises events just as Loop does: once per clip length of time, in clip order.
    return aMode == WrapMode::Loop || aMode == WrapMode::PingPong;
}

// The argument a method that takes one receives (see AnimationEvent).
std::any EventArgument(const AnimationEvent& aEvent)
{
    // The first parameter that is set wins: int 3 with float 0.5 passes 3, and with nothing set
    // the method receives the float 0.
    if (!aEvent.stringParameter.empty())
    {
        return aEvent.stringParameter;
    }
    if (aEvent.intParameter != 0)
    {
        return aEvent.intParameter;
    }
    return aEvent.floatParameter;
}

// Events of one pass over the clip whose time lies in the window, start excluded unless
// aIncludeStart; in clip order.
void CollectWindow(const AnimationClip& aClip, float aStart, float aEnd, bool aIncludeStart,
                   std::vector<AnimationEvent>& aOut)
{
    for (const AnimationEvent& event : aClip.events)
    {
        // Leaving out the start and taking in the end lets windows join without repeats: an event
        // at 0.5 falls in the window 0.4 to 0.5 and not in 0.5 to 0.6.
        const bool afterStart = aIncludeStart ? event.time >= aStart : event.time > aStart;
        if (afterStart && event.time <= aEnd)
        {
            aOut.push_back(event);
        }
    }
}

} // namespace

const ClassInfo& Animation::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Animation, Component>("Engine.Animation")
                                      .Field("clip", &Animation::clip)
                                      .Field("clips", &Animation::clips)
                                      .Field("playAutomatically", &Animation::playAutomatically)
                                      .Build();
    return info;
}

Animation::~Animation()
{
    std::erase(Registry(), this);
}

void Animation::Awake()
{
    BindToEngine();
    Registry().push_back(this);
}

void Animation::OnEnable()
{
    // Runs at every enable. A state that is still enabled keeps its time, as StartState rewinds
    // only a stopped one. An empty or unknown clip name is passed over without Play's warning.
    if (playAutomatically && GetClip())
    {
        Play();
    }
}

bool Animation::IsPlaying() const
{
    const std::vector<AnimationState>& states = States();
    // A state that is fading out counts as playing until its weight reaches 0.
    return std::any_of(states.begin(), states.end(), [](const AnimationState& aState) { return aState.enabled; });
}

bool Animation::IsPlaying(std::string_view aName) const
{
    const AnimationState* state = FindState(aName);
    return state && state->enabled;
}

AnimationState* Animation::GetState(std::string_view aName)
{
    // The pointer leads into the state list and dangles once a change of clips makes a look-up
    // rebuild it, so fetch it again instead of keeping it.
    return FindState(aName);
}

const AnimationClip* Animation::GetClip(std::string_view aName) const
{
    const auto found =
        std::find_if(clips.begin(), clips.end(), [aName](const AnimationClip& aClip) { return aClip.name == aName; });
    return found == clips.end() ? nullptr : &*found;
}

const AnimationClip* Animation::GetClip() const
{
    return clip.empty() ? nullptr : GetClip(clip);
}

bool Animation::Play(PlayMode aMode)
{
    return Play(clip, aMode);
}

bool Animation::Play(std::string_view aName, PlayMode aMode)
{
    AnimationState* state = FindState(aName);
    if (!state)
    {
        Log::Warning("Animation on " + GetName() + " has no clip named '" + std::string(aName) + "' to play", this);
        return false;
    }
    StopOthers(*state, aMode);
    StartState(*state);
    // Sets full weight at once and ends any fade in progress, also for a state that was already
    // running.
    state->weight = 1.0f;
    state->m_targetWeight = 1.0f;
    state->m_fadeRate = 0.0f;
    return true;
}

void Animation::CrossFade(std::string_view aName, float aFadeLength, PlayMode aMode)
{
    // Keeps a zero length out of the division below.
    if (aFadeLength <= 0.0f)
    {
        Play(aName, aMode);
        return;
    }
    AnimationState* target = FindState(aName);
    if (!target)
    {
        Log::Warning("Animation on " + GetName() + " has no clip named '" + std::string(aName) + "' to fade to", this);
        return;
    }
    // Weight per second: a fade of 0.25 s gives 4, so a frame of 0.02 s moves the weight by 0.08.
    const float rate = 1.0f / aFadeLength;
    for (AnimationState& state : States())
    {
        if (&state != target && state.enabled && (aMode == PlayMode::StopAll || state.layer == target->layer))
        {
            state.m_targetWeight = 0.0f;
            state.m_fadeRate = rate;
        }
    }
    // A target that is already running, perhaps half faded out, keeps its time and climbs from its
    // present weight.
    if (!target->enabled)
    {
        StartState(*target);
        target->weight = 0.0f;
    }
    target->m_targetWeight = 1.0f;
    target->m_fadeRate = rate;
}

void Animation::Stop()
{
    for (AnimationState& state : States())
    {
        StopState(state);
    }
}

void Animation::Stop(std::string_view aName)
{
    if (AnimationState* state = FindState(aName))
    {
        StopState(*state);
    }
}

void Animation::Rewind()
{
    for (AnimationState& state : States())
    {
        // Only the time goes back; a playing state stays enabled and a fade goes on.
        state.time = 0.0f;
    }
}

void Animation::Rewind(std::string_view aName)
{
    if (AnimationState* state = FindState(aName))
    {
        state->time = 0.0f;
    }
}

void Animation::AddClip(const AnimationClip& aClip)
{
    AddClip(aClip, aClip.name);
}

void Animation::AddClip(const AnimationClip& aClip, std::string aNewName)
{
    // Copied before RemoveClip, because aClip may itself be an element of clips.
    AnimationClip added = aClip;
    added.name = std::move(aNewName);
    RemoveClip(added.name);
    clips.push_back(std::move(added));
}

void Animation::RemoveClip(std::string_view aName)
{
    // Leaves the state list alone, so a clip added under the same name before the next look-up
    // takes over the old state's time and weight.
    std::erase_if(clips, [aName](const AnimationClip& aClip) { return aClip.name == aName; });
}

void Animation::Advance(float aSeconds)
{
    // Only an enabled state moves, and a state is enabled only through the list States()
    // keeps in step with the clips (a rebuild keeps each flag), so with none enabled the
    // frame leaves the list alone and the next look-up brings it in step.
    if (std::none_of(m_states.begin(), m_states.end(), [](const AnimationState& aState) { return aState.enabled; }))
    {
        return;
    }
    std::vector<AnimationEvent> reached;
    for (AnimationState& state : States())
    {
        AdvanceState(state, aSeconds, reached);
    }
    FireEvents(reached);
}

std::vector<AnimationState>& Animation::States() const
{
    // Compared with the clips on each look-up because clips is also a reflected field, which can
    // change without AddClip. The size test comes first so that std::equal cannot read past the
    // end of m_states.
    const bool inStep =
        m_states.size() == clips.size() && std::equal(clips.begin(), clips.end(), m_states.begin(),
                                                      [](const AnimationClip& aClip, const AnimationState& aState) {
                                                          return aClip.name == aState.GetClip().name &&
                                                                 aClip.length == aState.GetClip().length &&
                                                                 aClip.wrapMode == aState.GetClip().wrapMode &&
                                                                 aClip.events.size() == aState.GetClip().events.size();
                                                      });
    if (inStep)
    {
        return m_states;
    }
    std::vector<AnimationState> rebuilt;
    rebuilt.reserve(clips.size());
    for (const AnimationClip& source : clips)
    {
        AnimationState& state = rebuilt.emplace_back(source);
        const auto kept = std::find_if(m_states.begin(), m_states.end(),
                                       [&source](const AnimationState& aOld) { return aOld.name == source.name; });
        if (kept != m_states.end())
        {
            // Carries over the time, weight, flag and fade, then refreshes the clip and length,
            // which the copy brought along from the old clip.
            state = *kept;
            state.m_clip = source;
            state.length = source.length;
        }
    }
    m_states = std::move(rebuilt);
    return m_states;
}

AnimationState* Animation::FindState(std::string_view aName) const
{
    std::vector<AnimationState>& states = States();
    const auto found = std::find_if(states.begin(), states.end(),
                                    [aName](const AnimationState& aState) { return aState.name == aName; });
    return found == states.end() ? nullptr : &*found;
}

void Animation::StopOthers(const AnimationState& aKept, PlayMode aMode)
{
    // aKept is recognised by its address, so it must come from a look-up made after the last
    // change of clips; a rebuild here would leave it dangling.
    for (AnimationState& state : States())
    {
        if (&state != &aKept && (aMode == PlayMode::StopAll || state.layer == aKept.layer))
        {
            StopState(state);
        }
    }
}

void Animation::StartState(AnimationState& aState)
{
    if (!aState.enabled)
    {
        aState.time = 0.0f;
        aState.m_fromStart = true;
    }
    aState.enabled = true;
}

void Animation::StopState(AnimationState& aState)
{
    aState.enabled = false;
    aState.time = 0.0f;
    aState.weight = 0.0f;
    aState.m_fadeRate = 0.0f;
}

void Animation::AdvanceState(AnimationState& aState, float aSeconds, std::vector<AnimationEvent>& aEvents)
{
    if (!aState.enabled)
    {
        return;
    }
    // The fade goes first: a state whose weight reaches 0 in this step stops without moving on or
    // raising events.
    if (!Fade(aState, aSeconds))
    {
        return;
    }
    const float previous = aState.time;
    // A negative speed stops at 0. Upwards there is no limit: a looping clip of length 2 at time 5
    // is in its third cycle.
    aState.time = std::max(0.0f, previous + aSeconds * aState.speed);
    const WrapMode mode = aState.EffectiveWrapMode();
    if (Loops(mode) && aState.length > 0.0f)
    {
        CollectLooping(aState, previous, aEvents);
    }
    else if (previous < aState.length || aState.m_fromStart)
    {
        // m_fromStart admits a clip of zero length once, although 0 is not less than 0. Looping
        // clips of zero length come here too, which spares CollectLooping a division by zero.
        CollectWindow(aState.m_clip, previous, std::min(aState.time, aState.length), aState.m_fromStart, aEvents);
    }
    aState.m_fromStart = false;
    // Follows the collecting because StopState resets the time. Other modes that do not loop stay
    // enabled past the end.
    if (mode == WrapMode::Once && aState.time >= aState.length)
    {
        StopState(aState);
    }
}

// Moves a fading state's weight; false when the fade has stopped the state.
bool Animation::Fade(AnimationState& aState, float aSeconds)
{
    if (aState.m_fadeRate <= 0.0f)
    {
        return true;
    }
    const float step = aState.m_fadeRate * aSeconds;
    if (aState.weight < aState.m_targetWeight)
    {
        aState.weight = std::min(aState.m_targetWeight, aState.weight + step);
    }
    else
    {
        aState.weight = std::max(aState.m_targetWeight, aState.weight - step);
    }
    // The exact comparison works because min and max above return the target itself once it is
    // reached.
    if (aState.weight != aState.m_targetWeight)
    {
        return true;
    }
    aState.m_fadeRate = 0.0f;
    if (aState.m_targetWeight > 0.0f)
    {
        return true;
    }
    StopState(aState);
    return false;
}

// A looping clip passes its events once per cycle; the window may span several cycles.
void Animation::CollectLooping(const AnimationState& aState, float aPrevious, std::vector<AnimationEvent>& aEvents)
{
    const float length = aState.length;
    const float firstCycle = std::floor(aPrevious / length);
    const float lastCycle = std::floor(aState.time / length);
    // With length 1, going from 0.9 to 2.1 visits cycles 0 to 2 and collects 0.9 to 1, then 0 to
    // 1, then 0 to 0.1. Cycles entered within the step have a negative start, so they include
    // their event at 0.
    for (float cycle = firstCycle; cycle <= lastCycle; cycle += 1.0f)
    {
        const float cycleStart = cycle * length;
        const float start = aPrevious - cycleStart;
        const bool includeStart = aState.m_fromStart || start < 0.0f;
        CollectWindow(aState.m_clip, std::max(start, 0.0f), std::min(aState.time - cycleStart, length), includeStart,
                      aEvents);
    }
}

void Animation::FireEvents(const std::vector<AnimationEvent>& aEvents)
{
    const Ref<Animation> self(this);
    for (const AnimationEvent& event : aEvents)
    {
        // Tested before each event, since the receiver of the previous one may have deleted this
        // animation. The events themselves live in Advance's local vector and outlast it.
        if (!self)
        {
            return;
        }
        SceneObject& object = GetSceneObject();
        // Listed anew for each event and held in Refs, as a receiver may add or remove components.
        std::vector<Ref<Component>> receivers;
        for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
        {
            receivers.emplace_back(object.GetComponentAt(i));
        }
        const std::any argument = EventArgument(event);
        for (const Ref<Component>& receiver : receivers)
        {
            Component* component = receiver.Get();
            // Each component whose class has the method is called; an event that matches none
            // passes silently.
            const MethodInfo* method = component ? component->GetClass().FindMethod(event.functionName) : nullptr;
            if (method)
            {
                CallMethod(*component, event.functionName, method->takesArgument ? &argument : nullptr);
            }
        }
    }
}

} // namespace engine
