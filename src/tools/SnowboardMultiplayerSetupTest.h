#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "framework/TqFrameworkBehaviour.h"

// Markers of development scenes, without behaviour of their own: a multiplayer set-up
// test on the framework base, and the marketing screenshot stand.
class SnowboardMultiplayerSetupTest : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(SnowboardMultiplayerSetupTest)
};

class TqMarketingScreenshots : public engine::Component
{
    ENGINE_CLASS(TqMarketingScreenshots)
};
