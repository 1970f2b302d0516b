#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

// The running platform. Headless it is a desktop (Standalone) unless a test or the main
// job says otherwise; an Android build reports GooglePlay.
class TqApplication
{
public:
    enum class ePlatform : std::int32_t
    {
        iOS = 0,
        TVOS = 1,
        GooglePlay = 2,
        AmazonStore = 3,
        WindowsStore = 4,
        Standalone = 5,
        LeiaLoft = 6,
    };

    static ePlatform Platform() { return s_platform; }
    static void SetPlatform(ePlatform aPlatform) { s_platform = aPlatform; }
    // Always running: there is no editor edit mode.
    static bool isPlaying();

private:
    static inline ePlatform s_platform = ePlatform::Standalone;
};

ENGINE_ENUM(TqApplication::ePlatform, "TqApplication+ePlatform", iOS, TVOS, GooglePlay, AmazonStore, WindowsStore,
            Standalone, LeiaLoft)
