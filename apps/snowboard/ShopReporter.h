#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <ostream>
#include <string>

// Prints what a player of the character room and the shop notices: every change of the
// experience total (before and after), every store outcome, and the rider, outfit, board,
// stance and stats the next run will ride with whenever they change.
class ShopReporter : public engine::Component
{
    ENGINE_CLASS(ShopReporter)

public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }
    // The profile's choice for the next run, as one line; empty without a main profile.
    static std::string Choices();

private:
    void OnDone(const std::string& aProductId, int aExperience, bool aWasPurchase);
    void OnFailed();
    void OnCanceled();

    std::ostream* m_out = nullptr;
    std::int64_t m_experience = -1;
    std::string m_choices;
};
