#pragma once

#include "foundation/TqSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// A named three-state debug switch, forgotten when nobody asked for it for 5 s.
class PkDebugFlag
{
public:
    enum class eFlag : std::int32_t
    {
        none = 0,
        enabled = 1,
        disabled = 2,
    };

    static constexpr float EXPIRE_TIME = 5.0f;

    explicit PkDebugFlag(std::string aName);

    // Each read or write refreshes the flag.
    eFlag Flag();
    void SetFlag(eFlag aFlag);
    bool IsExpired() const;
    // The button's label ("fly:enabled"), and its press: none, enabled, disabled, none.
    std::string Label() const;
    void Press();

    std::string Name;
    float RefreshTime = 0.0f;

private:
    eFlag m_flag = eFlag::none;
};

// The live debug flags, drawn as buttons by the debug GUI.
class PkDebugFlagManager : public TqPlugin::TqPattern::TqSingleton<PkDebugFlagManager>
{
    ENGINE_CLASS(PkDebugFlagManager)

public:
    // Creates the flag when the name is new, refreshes it and returns its value.
    PkDebugFlag::eFlag GetFlag(const std::string& aName);
    // A press of the flag's button; OnButton is called after this frame's update.
    void PressButton(const std::string& aName);
    const std::map<std::string, PkDebugFlag>& Flags() const { return m_flags; }

    void Update() override;

    std::function<void()> OnButton;

private:
    std::map<std::string, PkDebugFlag> m_flags;
    bool m_wasGuiTriggered = false;
};
