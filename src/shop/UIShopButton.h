#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "platform/IAPKeys.h"
#include "ui/UIWidget.h"

#include <string>

namespace engine
{
class SceneObject;
class UIButton;
class UIText;
} // namespace engine

class IAPDefinition;

// One product button of the engine-UI shop, bound to its product key in the scene: its
// price comes from the store when it is made, and a click buys the product.
class UIShopButton : public UIWidget
{
    ENGINE_CLASS(UIShopButton)

public:
    void Awake() override;

    engine::UIButton* GetButton() const;
    const IAPDefinition* m_product() const;
    void UpdateTexts();
    void OnBuy();
    void PurchaseItem(const std::string& productId);

    // Set with the scene.
    engine::Ref<engine::UIText> m_title;
    engine::Ref<engine::UIText> m_price;
    IAPKeys::ProductKeys m_iapKey = IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP;
    engine::Ref<engine::SceneObject> m_salesTag;

    // Raised with the product's store id before each purchase.
    engine::Event<const std::string&> OnPurchase;
};
