#pragma once

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "support/TempDir.h"
#include "ui/PopupFixture.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <memory>
#include <string>

namespace test
{

// The popup screen, stored settings in a temporary folder, the sound player and a main
// player with a fresh profile named RIDER; a screen is made with Open<T>().
class MenuFixture : public PopupFixture
{
protected:
    MenuFixture()
    {
        engine::StoredSettings::Open(data.Path());
        engine::Localization::Instance().SetLanguage(engine::LanguageCode::EN);
        UISoundController::RegisterClips();
        sounds = UISoundController::GetInstance();
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        profile = owned.get();
        profile->profileLanguage = engine::LanguageCode::EN;
        player = std::make_shared<SnowboardPlayerInfo>("main", false, false, false, std::move(owned));
        Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(player);
        player->SetName("RIDER");
        SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE.clear();
    }
    ~MenuFixture() override
    {
        engine::Localization::Instance().SetLanguage(engine::LanguageCode::EN);
        engine::StoredSettings::Close();
    }

    template <class T>
    T* Open(const char* aName = "Screen")
    {
        T* screen = engine::SceneObject::Create(aName)->AddComponent<T>();
        world.Step(2);
        return screen;
    }

    // The label under the screen's layout found by a path of names.
    static std::string Label(engine::SceneObject* aRoot, std::string_view aName)
    {
        engine::SceneObject* found = Find(aRoot, aName);
        const auto* label = found != nullptr ? found->GetComponent<engine::KitText>() : nullptr;
        return label != nullptr ? label->Text() : std::string("<missing " + std::string(aName) + ">");
    }
    static engine::SceneObject* Find(engine::SceneObject* aRoot, std::string_view aPath)
    {
        engine::SceneObject* node = aRoot;
        while (node != nullptr && !aPath.empty())
        {
            const std::size_t slash = aPath.find('/');
            node = Utils::FindChildByName(node, aPath.substr(0, slash), true);
            aPath = slash == std::string_view::npos ? std::string_view() : aPath.substr(slash + 1);
        }
        return node;
    }
    // The scene the last switch asked for, once the switch routine has run.
    std::string SwitchedTo()
    {
        world.Step(3);
        return SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE;
    }

    TempDir data;
    UISoundController* sounds = nullptr;
    SnowboardPlayerProfile* profile = nullptr;
    std::shared_ptr<SnowboardPlayerInfo> player;
};

} // namespace test
