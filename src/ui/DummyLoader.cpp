#include "ui/DummyLoader.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardMenuHelper.h"
#include "ui/PopUpController.h"

ENGINE_REGISTER_CLASS(DummyLoader);

const engine::ClassInfo& DummyLoader::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<DummyLoader, engine::Component>("DummyLoader").Build();
    return info;
}

void DummyLoader::Start()
{
    if (PopUpController* popup = PopUpController::Existing())
    {
        popup->HidePopup();
    }
}

void DummyLoader::Update()
{
    if (!isLoading)
    {
        isLoading = true;
        StartCoroutine(LoadTarget(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE));
    }
}

engine::Routine DummyLoader::LoadTarget(std::string aTarget)
{
    // Only the persistent objects are left; what the old scene held is freed by the next frame.
    co_await engine::NextFrame{};
    // The start-up's global initialisation left the kit taking one finger; the game's
    // screens take every finger from here on.
    engine::KitManager::SetMultiTouchEnabled(true);
    co_await engine::NextFrame{};
    engine::SceneManager::LoadScene(aTarget);
}
