#include "shop/BuyOverlay.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardConst.h"
#include "ui/MenuServices.h"

#include <string>

namespace
{
constexpr const char* CLEAN_UP = "CleanUpShop";
} // namespace

namespace BuyOverlay
{

void Show(engine::Component& aScreen, float aSpinnerAutoClose)
{
    MenuServices::SetSpinner(true, aSpinnerAutoClose);
    engine::KitManager::Instance().LockInput();
    aScreen.CancelInvoke(CLEAN_UP);
    aScreen.Invoke(CLEAN_UP, SnowboardConst::IAP_TIME_OUT);
}

void Release(engine::Component& aScreen, bool aTimedOut, std::string_view aScreenName)
{
    if (aTimedOut)
    {
        engine::Log::Warning(std::string(aScreenName) + ": the store did not answer within " +
                             std::to_string(static_cast<int>(SnowboardConst::IAP_TIME_OUT)) +
                             " s; the screen is released and a late answer is still credited once");
    }
    MenuServices::SetSpinner(false, 0.0f);
    aScreen.CancelInvoke(CLEAN_UP);
    engine::KitManager::Instance().UnlockInput();
}

} // namespace BuyOverlay
