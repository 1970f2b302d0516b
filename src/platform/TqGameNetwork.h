#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

// The platform game service plugin: this base has no service, so a report goes nowhere.
class TqGameNetwork : public engine::Component
{
    ENGINE_CLASS(TqGameNetwork)

public:
    virtual void ReportAchievements(const std::string& aID);
    virtual std::string GetPlayerAlias() { return {}; }
};
