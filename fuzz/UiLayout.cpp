// Screen layouts are files the game reads. The input is put where the popup screen's
// layout lives; the popup screen builds it, shows a popup, runs a few frames (labels fit
// their text, buttons wire up) and closes it, which must never crash whatever the file holds.
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitCamera.h"

#include "ui/PopUpController.h"
#include "ui/UIController.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize)
{
    namespace fs = std::filesystem;
    static const fs::path root = fs::temp_directory_path() / ("ui_layout_fuzz_" + std::to_string(getpid()));
    static const fs::path fonts = engine::Resources::AssetsRoot() / "Resources/Fonts";
    // Wherever the screen base looks for it.
    const fs::path layout = root / "Resources" / (UIController::LayoutResourceName("POPUP_") + ".json");
    fs::create_directories(layout.parent_path());
    std::error_code ignored;
    fs::copy(fonts, root / "Resources/Fonts", fs::copy_options::skip_existing, ignored);
    std::ofstream(layout, std::ios::binary)
        .write(reinterpret_cast<const char*>(aData), static_cast<std::streamsize>(aSize));
    engine::Resources::SetAssetsRoot(root);
    {
        engine::Engine engine(std::make_unique<engine::VirtualClock>(0.02));
        engine::SceneObject::Create("UICamera")->AddComponent<engine::KitCamera>();
        engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowSmallYesNoPopup("text", "title", nullptr, "Yes", "No");
            engine.RunFrames(3);
            popup->OnYes();
            popup->TakeUserName("", nullptr, "Confirm", "Cancel", false, true, "", "", true);
            engine.RunFrames(2);
            popup->OnCancel();
        }
    }
    engine::Resources::Clear();
    return 0;
}
