#pragma once

#include "engine/reflection/Reflected.h"

#include "ui/UIController.h"

// The congratulations screen of "congrats", shown once per profile at full completion:
// one continue button that leads to the scene the screen before asked for.
class CongratsHandler : public UIController
{
    ENGINE_CLASS(CongratsHandler)

public:
    static constexpr const char* LAYOUT_PREFIX = "CONGRATS_";
    static constexpr float FIND_NAV_AFTER = 0.3f;
    static constexpr float BOTTOM_TEXT_MAX_WIDTH = 28.3f;

    void Awake() override;
    void Start() override;

    void OnContinue();
    void EnableImpl() override;
    void DisableImpl() override;
};
