#include "framework/TqFrameworkBehaviour.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework/TqWorldInfo.h"

#include <algorithm>
#include <typeinfo>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqFrameworkBehaviour);

const engine::ClassInfo& TqFrameworkBehaviour::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqFrameworkBehaviour, engine::Component>("Tq_GameplayFramework.TqFrameworkBehaviour")
            .Build();
    return info;
}

TqFrameworkBehaviour::~TqFrameworkBehaviour() = default;

void TqFrameworkBehaviour::OnEnable()
{
    // Entries left by an engine torn down without disable steps would otherwise pile up.
    std::erase_if(allBehaviours, [](const engine::Ref<TqFrameworkBehaviour>& aEntry) { return !aEntry; });
    allBehaviours.emplace_back(this);
}

// With no timer and no subclass Update, the per-frame call has nothing to do: the engine
// stops calling until a timer is set.
void TqFrameworkBehaviour::Update()
{
    if (!timers.empty() || !m_ownedTimers.empty())
    {
        TickOwnedTimers();
        return;
    }
    if (m_updateUse == UpdateUse::Unknown)
    {
        // The class never changes once constructed, so it is asked once.
        m_updateUse =
            GetClass().RunsUpdateOf(typeid(TqFrameworkBehaviour), *this) ? UpdateUse::Own : UpdateUse::Replaced;
    }
    if (m_updateUse == UpdateUse::Own)
    {
        Component::Update();
    }
}

void TqFrameworkBehaviour::OnDisable()
{
    const engine::ObjectId self = GetInstanceId();
    const auto found =
        std::find_if(allBehaviours.begin(), allBehaviours.end(),
                     [self](const engine::Ref<TqFrameworkBehaviour>& aEntry) { return aEntry.Id() == self; });
    if (found != allBehaviours.end())
    {
        allBehaviours.erase(found);
    }
}

Tq_Timers::TqTimerHandle TqFrameworkBehaviour::SetTimer(float TimerLength, Tq_Timers::TqTimer::Action Action,
                                                        bool IsCountUpTimer, int LoopCount)
{
    return AddTimer(
        std::make_shared<Tq_Timers::TqTimer>(TimerLength, std::move(Action), IsCountUpTimer, LoopCount, false));
}

Tq_Timers::TqTimerHandle TqFrameworkBehaviour::AddTimer(std::shared_ptr<Tq_Timers::TqTimer> aTimer)
{
    timers.push_back(aTimer.get());
    m_ownedTimers.push_back(aTimer);
    ResumeUpdate();
    return Tq_Timers::TqTimerHandle(aTimer);
}

void TqFrameworkBehaviour::TickOwnedTimers()
{
    const double deltaTime = engine::Time::DeltaTime();
    // Indexed walks with the length read each step: actions may append timers, which
    // are ticked in the same pass.
    for (std::size_t i = 0; i < timers.size();)
    {
        if (Tq_Timers::TqTimer* timer = timers[i])
        {
            timer->ManualTick(deltaTime);
            ++i;
        }
        else
        {
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = 0; i < timers.size();)
    {
        Tq_Timers::TqTimer* timer = timers[i];
        if (timer == nullptr || !timer->bActive)
        {
            RemoveTimer(timer);
        }
        else
        {
            ++i;
        }
    }
    // Freed only here, after every action of this tick has run: callers hold handles,
    // which read empty from now on.
    std::erase_if(m_ownedTimers, [this](const std::shared_ptr<Tq_Timers::TqTimer>& aTimer) {
        return std::find(timers.begin(), timers.end(), aTimer.get()) == timers.end();
    });
}

void TqFrameworkBehaviour::RemoveTimer(const Tq_Timers::TqTimer* oldTimer)
{
    std::erase(timers, oldTimer);
}

void TqFrameworkBehaviour::FrameworkEvent(std::string_view aMessage)
{
    Broadcast(aMessage, nullptr);
}

void TqFrameworkBehaviour::FrameworkEvent(std::string_view aMessage, const FrameworkEventArgs& aArgument)
{
    const std::any argument = aArgument;
    Broadcast(aMessage, &argument);
}

TqWorldInfo* TqFrameworkBehaviour::WorldInfo()
{
    return TqWorldInfo::Instance();
}

void TqFrameworkBehaviour::Broadcast(std::string_view aMessage, const std::any* aArgument)
{
    // Components enabled or disabled by a receiver do not change this broadcast's set.
    const std::vector<engine::Ref<TqFrameworkBehaviour>> snapshot = allBehaviours;
    std::vector<engine::ObjectId> visited;
    for (const engine::Ref<TqFrameworkBehaviour>& entry : snapshot)
    {
        const TqFrameworkBehaviour* behaviour = entry.Get();
        if (behaviour == nullptr)
        {
            continue;
        }
        const engine::SceneObject& object = behaviour->GetSceneObject();
        const engine::ObjectId objectId = object.GetInstanceId();
        if (std::find(visited.begin(), visited.end(), objectId) != visited.end())
        {
            continue;
        }
        visited.push_back(objectId);
        // The engine catches and logs a receiver's exception per call, so one failing
        // receiver never stops the broadcast.
        if (aArgument)
        {
            object.SendMessage(aMessage, *aArgument);
        }
        else
        {
            object.SendMessage(aMessage);
        }
    }
}

} // namespace Tq_GameplayFramework
