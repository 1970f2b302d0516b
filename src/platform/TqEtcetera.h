#pragma once

#include <string>

// Answers of the Android system-information plugin, and the engine's system facts they
// are compared with. Headless there is no plugin: the answers come from settable device
// facts, which describe a desktop until a test or the main job sets others. Off Android
// (isAndroid false) every plugin answer is false or 0, as on a real desktop.
class TqEtcetera
{
public:
    static constexpr int DESKTOP_RENDER_TARGETS = 8;
    static constexpr int DESKTOP_SHADER_LEVEL = 50;
    static constexpr int DESKTOP_PROCESSORS = 4;

    struct DeviceFacts
    {
        bool isAndroid = false;
        // What the plugin reports.
        std::string model;
        std::string manufacturer;
        bool isGoogleTV = false;
        bool isTablet = false;
        bool isLargeDevice = false;
        int renderTargetCount = 0;
        int memoryClass = 0;
        // OpenGL ES version, major number in the upper 16 bits.
        int glVersion = 0;
        // When set, asking the plugin for the model fails with this message.
        std::string queryError;
        // What the engine reports.
        std::string deviceModel = "Headless Desktop";
        std::string graphicsDeviceName = "Headless";
        int supportedRenderTargetCount = DESKTOP_RENDER_TARGETS;
        int graphicsShaderLevel = DESKTOP_SHADER_LEVEL;
        int processorCount = DESKTOP_PROCESSORS;
    };

    static const DeviceFacts& Facts() { return s_facts; }
    static void SetFacts(DeviceFacts aFacts) { s_facts = std::move(aFacts); }

    static bool IsGoogleTV();
    static bool isTablet();
    static bool isLargeDevice();
    static int GetRenderTargetCount();
    static int GetMemoryClass();
    static int GetGLVersion();
    static bool IsAmazonFireTV();
    static bool IsAmazonFireTVLite();
    static bool IsAmazonTV() { return IsAmazonFireTV() || IsAmazonFireTVLite(); }

private:
    static DeviceFacts s_facts;
};
