#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// A crash-report test object: it starts crash reporting when created, and CrashForMe
// throws an error nobody catches in the game, for checking that reports arrive.
class ThrowMeAnException : public engine::Component
{
    ENGINE_CLASS(ThrowMeAnException)

public:
    // Not a real project: reports started here go nowhere.
    static constexpr const char* PLACEHOLDER_PROJECT_ID = "00000000-0000-0000-0000-000000000000";

    void Awake() override;

    [[noreturn]] static void CrashForMe();
};
