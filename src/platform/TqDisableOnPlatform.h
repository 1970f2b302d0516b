#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimePlatform.h"

#include "platform/TqApplication.h"

#include <vector>

// Switches its own object off at creation when the game runs on a listed engine platform.
class TqDisableOnPlatform : public engine::Component
{
    ENGINE_CLASS(TqDisableOnPlatform)

public:
    void Awake() override;

    std::vector<engine::RuntimePlatform> m_disabledPlatforms;
};

// The same by the platform of the application object.
class TqDisableOnTqPlatform : public engine::Component
{
    ENGINE_CLASS(TqDisableOnTqPlatform)

public:
    void Awake() override;

    std::vector<TqApplication::ePlatform> m_disabledPlatforms;
};
