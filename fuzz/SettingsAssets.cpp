// A settings asset of assets/Resources (BuildInfo, MenuSettings, ServerSettings,
// EncriptionSettings, Platform/PushNotificationServer), loaded in place of the project's
// file and used as the game uses it: the build's time, version and scenes; the soundtrack
// logos' artist pages; the leaderboard server's addresses and record check; the record
// ciphers of the leaderboard and of the push registration.
#include "engine/scene/Asset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

#include "content/KEYS.h"
#include "content/ServerSettings.h"
#include "foundation/Encription.h"
#include "foundation/EncriptionSettings.h"
#include "menus/MenuSettings.h"
#include "platform/TqBuildInfo.h"
#include "platform/TqPushNotification.h"
#include "support/FuzzSupport.h"

#include <string>

namespace
{

using Tq_BuildInfo::TqBuildInfo;
using TqPlugin::TqPushNotificationAndroid;
using TqPlugin::TqPushNotificationServer;

constexpr int SOUNDTRACK_LOGOS = 7;
constexpr const char* RECORD = "name=RIDER&score=4321";

// The path the game loads the asset's class from; empty for a class no setting has.
std::string ResourceNameOf(const engine::Asset& aAsset)
{
    if (dynamic_cast<const TqBuildInfo*>(&aAsset) != nullptr)
    {
        return std::string(TqBuildInfo::RESOURCE_NAME);
    }
    if (dynamic_cast<const TqPushNotificationServer*>(&aAsset) != nullptr)
    {
        return std::string(TqPushNotificationServer::RESOURCE_PATH);
    }
    if (dynamic_cast<const MenuSettings*>(&aAsset) != nullptr || dynamic_cast<const ServerSettings*>(&aAsset) ||
        dynamic_cast<const EncriptionSettings*>(&aAsset) != nullptr)
    {
        return aAsset.GetClass().FullName();
    }
    return {};
}

void UseBuildInfo()
{
    if (const TqBuildInfo* build = TqBuildInfo::GetInfo())
    {
        (void)build->TimeOfBuild();
        (void)build->IsContentBuild();
        (void)(build->GameVersion() + " r" + std::to_string(build->Revision()));
        (void)build->Scenes().size();
    }
}

// As a soundtrack logo's press finds its artist's name and page.
void UseMenuSettings()
{
    const MenuSettings* settings = MenuSettings::Instance();
    if (settings == nullptr)
    {
        return;
    }
    for (int logo = 1; logo <= SOUNDTRACK_LOGOS; ++logo)
    {
        const auto index = static_cast<std::size_t>(logo - 1);
        if (index < settings->artistNames.size() && index < settings->artistLinks.size())
        {
            (void)(settings->artistNames[index] + settings->artistLinks[index]);
        }
    }
}

void UseServerAndCiphers()
{
    (void)KEYS::SCORE_URL_LIVE();
    (void)KEYS::EMAIL_URL_LIVE();
    (void)KEYS::VERSION_URL();
    (void)Encription::Md5Sum(std::string(RECORD) + KEYS::SERVER_HASH_KEY() + KEYS::Tq_MD5_KEY());
    (void)KEYS::CONTENT_UPDATE_CHECK_1();
    (void)Encription::SimpleTripleDes(RECORD);
    (void)TqPushNotificationAndroid::SimpleTripleDes(RECORD);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("Settings.json", fuzz::Text(aData, aSize));
    const auto engine = fuzz::MakeEngine();
    engine::SceneLoader::LoadedResource loaded = engine::SceneLoader::LoadResource(file, "Settings");
    if (!loaded.asset)
    {
        return 0;
    }
    const std::string name = ResourceNameOf(*loaded.asset);
    if (name.empty())
    {
        return 0;
    }
    engine::Resources::Register(name, std::move(loaded.asset));
    UseBuildInfo();
    UseMenuSettings();
    UseServerAndCiphers();
    return 0;
}
