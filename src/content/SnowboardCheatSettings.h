#pragma once

#include "content/SnowboardConst.h"
#include "foundation/TqSerializableJson.h"

#include <memory>
#include <string>

// Tester settings read from the JSON text of "CheatSettings.txt" ({"UIType": n}). Its only
// setting forces the UI layout class; UINone forces nothing. The text is read once, at
// the first access after it became available; until then the defaults apply.
class SnowboardCheatSettings : public TqSerializableJson
{
    ENGINE_CLASS(SnowboardCheatSettings)

public:
    static const SnowboardCheatSettings& CachedSettings();

    // The settings loader's cached text; empty while nothing has loaded the file.
    static void SetJSONCachedSettings(std::string aText) { s_jsonCachedSettings = std::move(aText); }
    // Forgets the record read, so the next access reads the text again.
    static void ResetCachedSettings();

    ::UIType UIType = ::UIType::UINone;

private:
    static const SnowboardCheatSettings s_defaultSettings;
    static inline std::unique_ptr<SnowboardCheatSettings> s_cachedSettings;
    static inline std::string s_jsonCachedSettings;
    // A text that failed to read, kept so that it is reported once, not at every access.
    static inline std::string s_rejectedSettings;
};
