#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>
#include <string>
#include <vector>

// Prints what the input devices do during a ride: which controller is active, a pad
// plugged in or pulled out, and (on request) every menu event the controllers raise.
class InputReporter : public engine::Component
{
    ENGINE_CLASS(InputReporter)

public:
    void Configure(std::ostream* aOut, bool aMenuEvents);
    void OnDestroy() override;
    void Update() override;

private:
    void Print(const std::string& aWhat) const;
    void ListenToMenuEvents();

    std::ostream* m_out = nullptr;
    std::string m_controller;
    bool m_available = false;
    std::vector<std::pair<void (*)(engine::EventToken), engine::EventToken>> m_tokens;
};
