#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/ImageEffectBase.h"

namespace engine
{

enum class FastBloomResolution
{
    Low = 0,
    High = 1,
};
ENGINE_ENUM(FastBloomResolution, "Engine.FastBloomResolution", Low, High)

enum class FastBloomBlurType
{
    Standard = 0,
    Sgx = 1,
};
ENGINE_ENUM(FastBloomBlurType, "Engine.FastBloomBlurType", Standard, Sgx)

// A cheap bloom: bright parts above the threshold, blurred and added back. Headless only
// its settings are kept and each frame passes through.
class FastBloom : public ImageEffectBase
{
    ENGINE_CLASS(FastBloom)

public:
    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1.0f;
    FastBloomResolution resolution = FastBloomResolution::Low;
    int blurIterations = 1;
    FastBloomBlurType blurType = FastBloomBlurType::Standard;
};

} // namespace engine
