/*
 * Keeps named debug switches alive for as long as they are being asked for. GetFlag creates and
 * refreshes them, PressButton steps one to its next state, and Update drops the stale ones and
 * then reports presses through OnButton, one call however many there were.
 */
#include "foundation/PkDebugFlag.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Time.h"

ENGINE_ENUM(PkDebugFlag::eFlag, "PkDebugFlag+eFlag", none, enabled, disabled)
ENGINE_REGISTER_CLASS(PkDebugFlagManager);

PkDebugFlag::PkDebugFlag(std::string aName)
    : Name(std::move(aName))
    , RefreshTime(engine::Time::GameTime())
{
}

PkDebugFlag::eFlag PkDebugFlag::Flag()
{
    RefreshTime = engine::Time::GameTime();
    return m_flag;
}

void PkDebugFlag::SetFlag(eFlag aFlag)
{
    RefreshTime = engine::Time::GameTime();
    m_flag = aFlag;
}

bool PkDebugFlag::IsExpired() const
{
    // The comparison is strict: a flag refreshed at 10 s is still live at 15 s and expires just
    // after.
    return engine::Time::GameTime() > RefreshTime + EXPIRE_TIME;
}

std::string PkDebugFlag::Label() const
{
    return Name + ":" + engine::EnumName(m_flag);
}

// Leaves RefreshTime alone, so presses by themselves do not keep a flag from expiring.
void PkDebugFlag::Press()
{
    m_flag = m_flag == eFlag::none ? eFlag::enabled : (m_flag == eFlag::enabled ? eFlag::disabled : eFlag::none);
}

const engine::ClassInfo& PkDebugFlagManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PkDebugFlagManager, TqPlugin::TqPattern::TqSingleton<PkDebugFlagManager>>(
            "PkDebugFlagManager")
            .Build();
    return info;
}

PkDebugFlag::eFlag PkDebugFlagManager::GetFlag(const std::string& aName)
{
    // An existing entry keeps its state; the name is used to build a flag only when it is new.
    return m_flags.try_emplace(aName, aName).first->second.Flag();
}

void PkDebugFlagManager::PressButton(const std::string& aName)
{
    if (const auto found = m_flags.find(aName); found != m_flags.end())
    {
        found->second.Press();
        m_wasGuiTriggered = true;
    }
}

void PkDebugFlagManager::Update()
{
    std::erase_if(m_flags, [](const auto& aEntry) { return aEntry.second.IsExpired(); });
    if (m_wasGuiTriggered)
    {
        // Cleared before the callback, so a press made inside OnButton is reported by the next
        // update.
        m_wasGuiTriggered = false;
        if (OnButton)
        {
            OnButton();
        }
    }
}
