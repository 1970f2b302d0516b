// A text table (assets/Localization/<language>.json), looked up as the game does.
#include "engine/localization/Localization.h"

#include "support/FuzzSupport.h"

// The target builds its own table object, so the shared Localization instance, whose folder
// Prepare sets only once, keeps reading the project's tables.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    // Named EN.json to match the language selected below.
    const std::filesystem::path file = fuzz::WriteScratchFile("EN.json", fuzz::Text(aData, aSize));
    engine::Localization localization(file.parent_path());
    localization.SetLanguage(engine::LanguageCode::EN);
    localization.Get("DEFAULT_PLAYER_NAME");
    localization.HasKey("");
    localization.Get("missing key");
    return 0;
}
