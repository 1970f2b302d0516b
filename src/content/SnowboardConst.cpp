#include "content/SnowboardConst.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include "content/SnowboardGlobalInit.h"
#include "input/TqInput_Old.h"
#include "platform/TqBuildInfo.h"
#include "platform/TqEtcetera.h"

namespace
{

constexpr const char* APP_STORE_PATH = "/velmorra2/gp/download";
constexpr const char* FACEBOOK_PATH = "/velmorra2/gp/fb";
constexpr const char* TWITTER_PATH = "/velmorra2/gp/tt";
constexpr const char* EMAIL_PATH = "/velmorra2/gp/mail";

// The row of a UI type; values outside the table read the UIOther row.
std::size_t UITypeRow(UIType aUIType)
{
    const auto row = static_cast<std::int64_t>(aUIType);
    if (row < 0 || row >= static_cast<std::int64_t>(SnowboardConst::UI_TYPE_COUNT))
    {
        engine::Log::Warning("SnowboardConst: no layout size for UI type " + std::to_string(row) + ", using UIOther");
        return static_cast<std::size_t>(UIType::UIOther);
    }
    return static_cast<std::size_t>(row);
}

} // namespace

float SnowboardConst::GetUITypeWidth(UIType aUIType)
{
    return UITypeWidths[UITypeRow(aUIType)];
}

float SnowboardConst::GetUITypeHeight(UIType aUIType)
{
    return UITypeHeights[UITypeRow(aUIType)];
}

float SnowboardConst::GetUITypeRatio(UIType aUIType)
{
    return UITypeRatios[UITypeRow(aUIType)];
}

float SnowboardConst::CurrentRatio()
{
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

std::string SnowboardConst::GetCharLMPath(int /*aLevelIndex*/)
{
    return {};
}

SnowboardConst::eUIInputMode SnowboardConst::GetInputMode()
{
    if (TqEtcetera::IsAmazonTV() || TqEtcetera::IsGoogleTV())
    {
        return eUIInputMode::GAMEPAD;
    }
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        return eUIInputMode::GAMEPAD;
    }
    return eUIInputMode::TOUCH;
}

std::string SnowboardConst::AppStoreURL()
{
    return LINK_HOST + APP_STORE_PATH;
}

std::string SnowboardConst::FacebookAppURL()
{
    return LINK_HOST + FACEBOOK_PATH;
}

std::string SnowboardConst::TwitterAppURL()
{
    return LINK_HOST + TWITTER_PATH;
}

std::string SnowboardConst::EmailAppURL()
{
    return LINK_HOST + EMAIL_PATH;
}

std::string SnowboardConst::APP_VERSION()
{
    const TqBuildInfo* info = TqBuildInfo::GetInfo();
    return info != nullptr ? info->gameVersion : std::string();
}

bool SnowboardConst::InitGlobal()
{
    return SnowboardGlobalInit::InitGlobal();
}

void SnowboardConst::AdjustDeltaRatio(int screenWidth, int screenHeight)
{
    SnowboardGlobalInit::AdjustDeltaRatio(screenWidth, screenHeight);
}

void SnowboardConst::RefreshScreenRatio()
{
    SnowboardGlobalInit::RefreshScreenRatio();
}

std::string SnowboardConst::GetResolutionText()
{
    return SnowboardGlobalInit::GetResolutionText();
}

std::string SnowboardConst::GetMeasurementValue(float aValue, eMeasurementType aMetricConversionType,
                                                const SnowboardPlayerProfile& aProfile, std::string_view aFormat,
                                                bool aShowUnit, bool aFullWord)
{
    return SnowboardGlobalInit::GetMeasurementValue(aValue, aMetricConversionType, aProfile, aFormat, aShowUnit,
                                                    aFullWord);
}
