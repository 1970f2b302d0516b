#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The loading overlay's root: it keeps itself across the scene loads of a switch until
// the next screen clears it.
class LoadingScreenHandler : public engine::Component
{
    ENGINE_CLASS(LoadingScreenHandler)

public:
    void Awake() override;

    // Destroys every loading overlay.
    static void ClearLoadingScreens();
};
