#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>
#include <string>

class SkatingInGameOption;

// Prints the pause menu as a player meets it: its opening and closing, each press on it,
// the panel it then shows with its captions and toggle states, and the steering and
// sensitivity the run rides with after a change.
class PauseMenuReporter : public engine::Component
{
    ENGINE_CLASS(PauseMenuReporter)

public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }

private:
    void Say(const std::string& aText) const;
    void DescribePanel(const SkatingInGameOption& aMenu) const;
    void WatchSteering();
    static std::string SteeringText();

    std::ostream* m_out = nullptr;
    int m_describeIn = 0;
    bool m_closed = false;
    std::string m_steering;
};
