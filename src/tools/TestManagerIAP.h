#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

// The purchase test screen: loads the product table, lists its product ids and logs
// every purchase and restore outcome the purchase plugin reports while it is shown.
class TestManagerIAP : public engine::Component
{
    ENGINE_CLASS(TestManagerIAP)

public:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

    std::vector<std::string> m_productIDs;
    // The product table in the streaming assets; set by the scene.
    std::string productTableFile;

private:
    engine::EventToken m_purchased{};
    engine::EventToken m_failed{};
    engine::EventToken m_cancelled{};
    engine::EventToken m_restored{};
    engine::EventToken m_restoreFailed{};
};
