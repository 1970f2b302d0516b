// The save loop of the kill test: starts the game on a data folder, then raises the saved
// profile's experience by one and saves it, again and again, printing "saved N" once each
// save has returned. With --check it prints the experience the saved profile holds and
// exits. Usage: ProfileSaveLoop DATA_FOLDER [--check]
#include "engine/scene/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"

#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: ProfileSaveLoop DATA_FOLDER [--check]\n");
        return 2;
    }
    // Logged, not silenced: the kill test reads what start-up says about the saved profile.
    fuzz::UseProjectAssets();
    engine::DataPaths::SetDataFolder(argv[1]);
    const auto engine = fuzz::MakeEngine();
    SnowboardGlobalInit::InitGlobal();
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    auto* profile = player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    if (profile == nullptr)
    {
        std::fprintf(stderr, "ProfileSaveLoop: no profile after start-up\n");
        return 1;
    }
    if (argc > 2 && std::string(argv[2]) == "--check")
    {
        std::printf("experience %lld\n", static_cast<long long>(profile->profileEXP));
        return 0;
    }
    const std::string key = TqSystemInfo::deviceUniqueIdentifier();
    for (;;)
    {
        profile->profileEXP = profile->profileEXP + 1;
        profile->Save(key);
        if (!engine::EncryptedStore::Save())
        {
            std::fprintf(stderr, "ProfileSaveLoop: save failed\n");
            return 1;
        }
        std::printf("saved %lld\n", static_cast<long long>(profile->profileEXP));
        std::fflush(stdout);
    }
}
