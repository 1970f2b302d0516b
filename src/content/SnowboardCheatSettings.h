#pragma once

#include "content/SnowboardConst.h"
#include "platform/PkSettingsLoader.h"

#include <memory>
#include <string>

// Tester settings read from the JSON text of "CheatSettings.txt" ({"UIType": n}) that the
// settings loader keeps. Its only setting forces the UI layout class; UINone forces
// nothing. The text is read once, at the first access after it became available; until
// then the defaults apply. The first access makes the loader.
class SnowboardCheatSettings : public TqPlugin::PkCheatSettings
{
    ENGINE_CLASS(SnowboardCheatSettings)

public:
    static const SnowboardCheatSettings& CachedSettings();

    // Puts a text into the settings loader's cache, as its routine would.
    static void SetJSONCachedSettings(std::string aText);
    // Forgets the record read, so the next access reads the text again.
    static void ResetCachedSettings();

    ::UIType UIType = ::UIType::UINone;

private:
    static const SnowboardCheatSettings s_defaultSettings;
    static inline std::unique_ptr<SnowboardCheatSettings> s_cachedSettings;
    // A text that failed to read, kept so that it is reported once, not at every access.
    static inline std::string s_rejectedSettings;
};
