#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// A start-up probe of the external-storage permission: it logs the answer and, when the
// permission is missing, says so in a system alert.
class TestUI : public engine::Component
{
    ENGINE_CLASS(TestUI)

public:
    static constexpr const char* PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

    void Start() override;
};
