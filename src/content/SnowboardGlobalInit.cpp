/*
 * Brings the game's global state up once per process, then serves the ratio, layout and
 * measurement queries that depend on it. InitGlobal snapshots the constants it is about to
 * overwrite; RunSteps then loads or creates the profile, hands it to the main player, applies the
 * language, counts the run, picks the UI class and derives the ratios from that class. The results
 * live in the static SnowboardConst values, which later queries read and partly rewrite. A stored
 * profile that does not read back whole is copied to a recovery entry first. ResetProcessState
 * restores the snapshot so that InitGlobal can run again.
 */
#include "content/SnowboardGlobalInit.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/Screen.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardCheatSettings.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqWorldInfo.h"
#include "framework/TqXMLSerialization.h"
#include "platform/TqApplication.h"

#include <pugixml.hpp>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace
{

using Tq_GameplayFramework::TqFrameworkConst;
using Tq_GameplayFramework::TqPlayerProfile;
using Tq_GameplayFramework::TqWorldInfo;

// Doubles as the fallback handed to GetString, so getting this text back is how an absent entry is
// recognised.
constexpr std::string_view MISSING_ENTRY = "null";
constexpr const char* DEFAULT_PLAYER_NAME_KEY = "default_player_name";
constexpr const char* METERS_WORD_KEY = "result_meters_text";
constexpr const char* FEET_WORD_KEY = "result_feet_text";
constexpr const char* FALLBACK_NUMBER_FORMAT = "G";
constexpr const char* TEMPLATE_PATH_MEMBER = "UI_TEMPLATE_BASE_PATH";
// The layouts' folder, under which each resolution has its own.
constexpr const char* LAYOUT_ROOT = "Prefabs/UI/";

// Metric to imperial.
constexpr float KILOMETERS_TO_MILES = 0.62137f;
constexpr float METERS_TO_FEET = 3.2808f;
constexpr float KILOGRAMS_TO_POUNDS = 2.2046f;
constexpr float CENTIMETERS_TO_INCHES = 0.3937f;

// The iOS screen families in pixels, and the aspect limits between the classes.
constexpr int IPHONE_LONG_SIDE = 480;
constexpr int IPHONE_SHORT_SIDE = 320;
constexpr int IPAD_LONG_SIDE = 1024;
constexpr int IPAD_SHORT_SIDE = 768;
constexpr int IPHONE5_LONG_SIDE = 1136;
constexpr int IPHONE5_SHORT_SIDE = 640;
// Lies between 4:3 (1.333) and 3:2 (1.5), so a screen close to either shape falls on its own side.
constexpr float IPAD_ASPECT_LIMIT = 1.415f;
// Midway between 3:2 and 1136:640, that is (1.5 + 1.775) / 2 = 1.6375.
constexpr float RETINA_ASPECT_LIMIT = 1.6375f;

// One row per measurement type. The factor multiplies a metric value, and the unit texts carry
// their own leading space because they are appended directly to the number.
struct MeasurementUnits
{
    eMeasurementType type;
    float imperialFactor;
    const char* metricUnit;
    const char* imperialUnit;
};

// Speed reuses the kilometre factor, since the hour is the same in both systems. A type without a
// row here makes GetMeasurementValue return an empty text.
constexpr MeasurementUnits MEASUREMENT_UNITS[] = {
    {eMeasurementType::KilometersOrMiles, KILOMETERS_TO_MILES, " KM", " MI"},
    {eMeasurementType::MetersOrFeet, METERS_TO_FEET, " M", " FT"},
    {eMeasurementType::KilogramsOrPounds, KILOGRAMS_TO_POUNDS, " KG", " LBS"},
    {eMeasurementType::CentimetersOrInches, CENTIMETERS_TO_INCHES, " CM", " IN"},
    {eMeasurementType::KilometersOrMilesPerHour, KILOMETERS_TO_MILES, " KPH", " MPH"},
};

const MeasurementUnits* UnitsOf(eMeasurementType aType)
{
    for (const MeasurementUnits& units : MEASUREMENT_UNITS)
    {
        if (units.type == aType)
        {
            return &units;
        }
    }
    return nullptr;
}

std::string FloatText(float aValue)
{
    return engine::NumberFormatter::Format(aValue, FALLBACK_NUMBER_FORMAT, engine::Culture::Current()).value_or("");
}

// A number the player reads, in the culture of the language in use.
std::string NumberText(float aValue, std::string_view aFormat)
{
    // Looked up on each call, so a language change shows in the next number without any refresh.
    const engine::Culture& culture =
        engine::Culture::ForLanguage(engine::LanguageCodeName(engine::Localization::Instance().CurrentLanguage()));
    if (std::optional<std::string> text = engine::NumberFormatter::Format(aValue, aFormat, culture))
    {
        return std::move(*text);
    }
    engine::Log::Warning("SnowboardGlobalInit: \"" + std::string(aFormat) + "\" is not a number format; using " +
                         FALLBACK_NUMBER_FORMAT);
    return engine::NumberFormatter::Format(aValue, FALLBACK_NUMBER_FORMAT, culture).value_or("");
}

// The path of the first element of aStored that aWritten does not have: an element
// this version does not know. Same-named siblings (list items) pair up in order.
std::string FirstUnknownElement(pugi::xml_node aStored, pugi::xml_node aWritten, const std::string& aPath)
{
    // Remembers, per element name, the written sibling matched last, so the second stored item
    // pairs with the second written one. With three stored items and two written, the third finds
    // no partner and its path is returned.
    std::map<std::string, pugi::xml_node, std::less<>> lastMatched;
    for (pugi::xml_node stored : aStored.children())
    {
        // Text and comment nodes are skipped: only the presence of elements is compared, not their
        // values. Values that fail to load are caught by the warning count instead.
        if (stored.type() != pugi::node_element)
        {
            continue;
        }
        const std::string path = aPath + "/" + stored.name();
        pugi::xml_node& last = lastMatched[stored.name()];
        // A null handle means this name has not been seen yet under this parent. It cannot also
        // mean an exhausted list, because running out of siblings returns just below.
        last = last ? last.next_sibling(stored.name()) : aWritten.child(stored.name());
        if (!last)
        {
            return path;
        }
        if (std::string unknown = FirstUnknownElement(stored, last, path); !unknown.empty())
        {
            return unknown;
        }
    }
    return {};
}

// Empty when the loaded profile writes back every element the stored text held.
std::string FirstUnknownElement(const std::string& aStored, const SnowboardPlayerProfile& aLoaded)
{
    pugi::xml_document stored;
    pugi::xml_document written;
    // Written from the loaded object, so an element the reader dropped is absent here and shows up
    // as the difference.
    const std::string rewritten = Tq_GameplayFramework::Support::TqXMLSerialization::ToXML(aLoaded);
    // If either text does not parse there is nothing to compare; the non-empty "/" makes the
    // caller treat the profile as not read whole.
    if (!stored.load_buffer(aStored.data(), aStored.size()) || !written.load_buffer(rewritten.data(), rewritten.size()))
    {
        return "/";
    }
    return FirstUnknownElement(stored, written, "");
}

// Counts the warnings logged while it lives: the reader reports each value it could not
// read and keeps the default for it.
class WarningCounter
{
public:
    // The handler captures this, so the object must stay where it was built. That is why copying
    // is deleted and the destructor removes the handler.
    WarningCounter()
        : m_token(
              engine::Log::MessageReceived().Add([this](const std::string&, const std::string&, engine::LogType aType) {
                  m_count += aType == engine::LogType::Warning ? 1 : 0;
              }))
    {
    }
    ~WarningCounter() { engine::Log::MessageReceived().Remove(m_token); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

    int Count() const { return m_count; }

private:
    // Declared before the token: members are initialised in declaration order, so the count is
    // already zero when the handler is added.
    int m_count = 0;
    engine::EventToken m_token;
};

// Copies the stored text to the first free recovery entry (or finds it kept already)
// and flushes, so nothing saved later can take the only copy. Returns the entry's name.
std::string KeepAside(const std::string& aProfileName, const std::string& aStored)
{
    // Ends at the first free name or the first copy with equal text. If PROFILES_RECOVERY_1 holds
    // some other text, the copy goes to PROFILES_RECOVERY_2.
    for (int index = 1;; ++index)
    {
        const std::string name =
            aProfileName + std::string(SnowboardGlobalInit::RECOVERY_SUFFIX) + std::to_string(index);
        if (!engine::EncryptedStore::HasKey(name))
        {
            engine::EncryptedStore::SetString(name, aStored);
            engine::EncryptedStore::Save();
            return name;
        }
        // Starting again with the same unreadable text finds the earlier copy, so repeated starts
        // do not pile up duplicates.
        if (engine::EncryptedStore::GetString(name, MISSING_ENTRY) == aStored)
        {
            return name;
        }
    }
}

// The saved profile, or none. A stored text that does not read back whole is kept
// aside first: a new or partly read profile is saved over the entry later.
std::unique_ptr<SnowboardPlayerProfile> LoadSavedProfile(const std::string& aKey)
{
    const std::string name(TqFrameworkConst::PROFILE_KEY_LIST);
    // Has to exist before Load runs, or the reader's warnings would be missed. It counts warnings
    // from any source logged during its life.
    const WarningCounter unreadValues;
    std::unique_ptr<SnowboardPlayerProfile> profile = TqPlayerProfile::Load<SnowboardPlayerProfile>(name, aKey);
    // The raw text is fetched as well as the profile, because both the comparison and the recovery
    // copy need it.
    const std::string stored = engine::EncryptedStore::GetString(name, MISSING_ENTRY);
    if (stored == MISSING_ENTRY)
    {
        return profile;
    }
    const std::string length = std::to_string(stored.size());
    if (!profile)
    {
        // KeepAside runs while the message is being built, so the copy is already in place when
        // the error is logged.
        engine::Log::Error("SnowboardGlobalInit: the saved profile (" + length +
                           " characters) cannot be read; it is kept as \"" + KeepAside(name, stored) +
                           "\" and a new profile is used");
        return nullptr;
    }
    // Read before the comparison below, so that warnings raised while writing the profile back out
    // are not taken for values that failed to load.
    const int valuesNotRead = unreadValues.Count();
    if (const std::string unknown = FirstUnknownElement(stored, *profile); !unknown.empty() || valuesNotRead > 0)
    {
        const std::string what = unknown.empty() ? std::to_string(valuesNotRead) + " values" : unknown;
        engine::Log::Warning("SnowboardGlobalInit: the saved profile (" + length + " characters) holds " + what +
                             " that this version does not read; it is kept as \"" + KeepAside(name, stored) + "\"");
    }
    return profile;
}

// What the initialisation changes in the constants table, as it was before.
struct ConstantsBefore
{
    // Each initialiser copies the constant as it stands when the object is created, so the moment
    // of creation decides what a reset restores.
    std::string templateBasePath = SnowboardConst::UI_TEMPLATE_BASE_PATH;
    UIType gameUI = SnowboardConst::GAME_UI;
    float deltaRatio = SnowboardConst::DELTA_RATIO;
    float widthRatio = SnowboardConst::WIDTH_RATIO;
    float heightRatio = SnowboardConst::HEIGHT_RATIO;
    int appRunCount = SnowboardConst::APP_RUN_COUNT;
};

std::optional<ConstantsBefore>& ConstantsBeforeInit()
{
    static std::optional<ConstantsBefore> before;
    return before;
}

} // namespace

bool SnowboardGlobalInit::InitGlobal()
{
    if (isGlobalInit)
    {
        return false;
    }
    // Set before the steps run, so a nested call made by one of them returns false instead of
    // starting over.
    isGlobalInit = true;
    // Must precede RunSteps, which overwrites the constants being copied.
    ConstantsBeforeInit().emplace();
    RunSteps();
    return true;
}

void SnowboardGlobalInit::RunSteps()
{
    TqWorldInfo::SetDetfaultPlayerType(SnowboardPlayerInfo::StaticClass());
    std::unique_ptr<SnowboardPlayerProfile> loaded = LoadProfile();
    // Not kept by anyone when players exist already; it then lives until this call ends.
    SnowboardPlayerProfile& profile = *loaded;
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (world != nullptr && world->GetPlayers().empty())
    {
        // Moving the pointer does not move the profile itself, so the reference taken above still
        // names the same object and ApplyLanguage below changes the profile the player was given.
        world->AddPlayer(std::make_shared<SnowboardPlayerInfo>(
            engine::Localization::Instance().Get(DEFAULT_PLAYER_NAME_KEY), false, false, false, std::move(loaded)));
    }
    engine::KitManager::SetMultiTouchEnabled(false);
    ApplyLanguage(profile);
    CountApplicationRun();
    // Has to come before ComputeRatios, which divides by the height and ratio of the class chosen
    // here.
    ChooseUIType();
    // From the root, not appended: a run started without the intro initialises after the
    // tools have chosen the folder, and must not nest a second resolution in it.
    SnowboardConst::UI_TEMPLATE_BASE_PATH = LAYOUT_ROOT + GetResolutionText() + "/";
    ComputeRatios();
    engine::Log::Info(std::string(TEMPLATE_PATH_MEMBER) + ": " + SnowboardConst::UI_TEMPLATE_BASE_PATH);
    engine::Log::Info("DELTA_RATIO: " + FloatText(SnowboardConst::DELTA_RATIO));
    engine::Log::Info("Game UI: " + engine::EnumOf<UIType>().NameOf(engine::EnumInfo::ToInt(SnowboardConst::GAME_UI)));
}

std::unique_ptr<SnowboardPlayerProfile> SnowboardGlobalInit::LoadProfile()
{
    // Assigned before the identifier is requested below, so the profile key is asked for with the
    // custom id in place.
    TqSystemInfo::CUSTOM_UUID = SnowboardConst::encryptKey;
    std::unique_ptr<SnowboardPlayerProfile> profile = LoadSavedProfile(TqSystemInfo::deviceUniqueIdentifier());
    if (!profile)
    {
        profile = std::make_unique<SnowboardPlayerProfile>(std::string(TqFrameworkConst::PROFILE_KEY_LIST));
        profile->SetHasShownUpdatePopup(true);
    }
    // Applies to loaded and new profiles alike, so a stored true does not survive a start.
    profile->SetIsUsingOwnMusic(false);
    return profile;
}

void SnowboardGlobalInit::ApplyLanguage(SnowboardPlayerProfile& aProfile)
{
    engine::Localization& localization = engine::Localization::Instance();
    // N stands for no language chosen yet. Only then are the system language and matching units
    // written to the profile; later starts keep the units the player has.
    if (aProfile.profileLanguage != engine::LanguageCode::N)
    {
        localization.SetLanguage(aProfile.profileLanguage);
    }
    else
    {
        localization.UseSystemLanguage();
        aProfile.profileLanguage = localization.CurrentLanguage();
        aProfile.SetUnitType(aProfile.profileLanguage == engine::LanguageCode::EN ? eUnitType::Imperial
                                                                                  : eUnitType::Metric);
    }
    // Applied last so that it wins for display. The profile has taken its own language by now and
    // is not touched, so the override is never recorded there.
    if (sessionLanguage)
    {
        localization.SetLanguage(*sessionLanguage);
    }
}

void SnowboardGlobalInit::CountApplicationRun()
{
    // A counter at its largest stays there: one more would not be a count.
    const int stored = engine::StoredSettings::GetInt(SnowboardConst::KEY_APP_RUN_COUNT, 0);
    // The first run reads the default 0 and stores 1.
    const int runs = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    engine::StoredSettings::SetInt(SnowboardConst::KEY_APP_RUN_COUNT, runs);
    SnowboardConst::APP_RUN_COUNT = runs;
}

void SnowboardGlobalInit::ChooseUIType()
{
    SnowboardConst::GAME_UI = TqApplication::Platform() == TqApplication::ePlatform::iOS
                                  ? UITypeForScreen(engine::Screen::Width(), engine::Screen::Height())
                                  : UIType::UIOther;
    // Checked after the platform choice, so a forced class wins on every platform; UINone means
    // nothing is forced.
    const UIType forced = SnowboardCheatSettings::CachedSettings().UIType;
    if (forced != UIType::UINone)
    {
        SnowboardConst::GAME_UI = forced;
    }
}

// Tries whole multiples of the known screen sizes in both orientations first, and falls back on
// the aspect ratio. A 2048x1536 screen is no multiple of 480x320 but is twice 1024x768, so it
// gives UIIpadRetina.
UIType SnowboardGlobalInit::UITypeForScreen(int aWidth, int aHeight)
{
    const auto fits = [aWidth, aHeight](int aAcross, int aDown) {
        return aWidth % aAcross == 0 && aHeight % aDown == 0;
    };
    if (fits(IPHONE_LONG_SIDE, IPHONE_SHORT_SIDE))
    {
        // The base size itself is the plain class and any larger multiple is Retina: 480x320 gives
        // UIIphone, 960x640 gives UIRetina.
        return aWidth == IPHONE_LONG_SIDE ? UIType::UIIphone : UIType::UIRetina;
    }
    if (fits(IPHONE_SHORT_SIDE, IPHONE_LONG_SIDE))
    {
        return aHeight == IPHONE_LONG_SIDE ? UIType::UIIphone : UIType::UIRetina;
    }
    if (fits(IPAD_LONG_SIDE, IPAD_SHORT_SIDE))
    {
        return aWidth == IPAD_LONG_SIDE ? UIType::UIIpad : UIType::UIIpadRetina;
    }
    if (fits(IPAD_SHORT_SIDE, IPAD_LONG_SIDE))
    {
        return aHeight == IPAD_LONG_SIDE ? UIType::UIIpad : UIType::UIIpadRetina;
    }
    if (fits(IPHONE5_LONG_SIDE, IPHONE5_SHORT_SIDE))
    {
        return UIType::UIIphone5;
    }
    // Reached by sizes that are no multiple of a known screen. 1334x750 has an aspect of about
    // 1.78 and gives UIIphone5; 2224x1668 has 1.33 and gives UIIpad.
    const float aspect = static_cast<float>(aWidth) / static_cast<float>(aHeight);
    if (aspect < IPAD_ASPECT_LIMIT)
    {
        return UIType::UIIpad;
    }
    return aspect < RETINA_ASPECT_LIMIT ? UIType::UIRetina : UIType::UIIphone5;
}

void SnowboardGlobalInit::ComputeRatios()
{
    const float height = static_cast<float>(engine::Screen::Height());
    SnowboardConst::HEIGHT_RATIO = height / SnowboardConst::GetUITypeHeight(SnowboardConst::GAME_UI);
    // Compares the screen's ratio with the one the layout class was made for; the result is 1 when
    // they match. Width and delta always receive the same value.
    SnowboardConst::DELTA_RATIO =
        SnowboardConst::CurrentRatio() / SnowboardConst::GetUITypeRatio(SnowboardConst::GAME_UI);
    SnowboardConst::WIDTH_RATIO = SnowboardConst::DELTA_RATIO;
}

void SnowboardGlobalInit::AdjustDeltaRatio(int /*screenWidth*/, int /*screenHeight*/)
{
    // Relies on GAME_UI having been chosen already. The class is not chosen again here, and
    // HEIGHT_RATIO keeps its value.
    SnowboardConst::WIDTH_RATIO =
        SnowboardConst::CurrentRatio() / SnowboardConst::GetUITypeRatio(SnowboardConst::GAME_UI);
    SnowboardConst::DELTA_RATIO = SnowboardConst::WIDTH_RATIO;
    engine::Log::Info("Adjusted Delta ratio: " + FloatText(SnowboardConst::DELTA_RATIO));
}

void SnowboardGlobalInit::RefreshScreenRatio()
{
    SnowboardConst::WIDTH_RATIO =
        SnowboardConst::CurrentRatio() / SnowboardConst::GetUITypeRatio(SnowboardConst::GAME_UI);
    SnowboardConst::DELTA_RATIO = SnowboardConst::WIDTH_RATIO;
    engine::Log::Info("RefreshScreenRatio-> " + FloatText(SnowboardConst::DELTA_RATIO) + "Screen: " +
                      std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()));
}

// Not a pure query: a forced class is also written to GAME_UI, so calling this can change what the
// ratio methods compute next.
std::string SnowboardGlobalInit::GetResolutionText()
{
    const UIType forced = SnowboardCheatSettings::CachedSettings().UIType;
    if (forced != UIType::UINone)
    {
        SnowboardConst::GAME_UI = forced;
        const auto row = static_cast<std::size_t>(forced);
        // Guards the table access. The cast to an unsigned type turns a negative value into a huge
        // one, so this single comparison rejects both ends, and the default width below is used.
        if (row < SnowboardConst::UI_TYPE_COUNT)
        {
            return std::to_string(static_cast<int>(SnowboardConst::UITypeWidths[row]));
        }
        engine::Log::Error("Invalid UI type.");
    }
    return std::to_string(static_cast<int>(SnowboardConst::GetUITypeWidth(UIType::UIOther)));
}

std::string SnowboardGlobalInit::GetMeasurementValue(float aValue, eMeasurementType aMetricConversionType,
                                                     const SnowboardPlayerProfile& aProfile, std::string_view aFormat,
                                                     bool aShowUnit, bool aFullWord)
{
    const MeasurementUnits* units = UnitsOf(aMetricConversionType);
    if (units == nullptr)
    {
        return {};
    }
    const bool isImperial = aProfile.GetUnitType() == eUnitType::Imperial;
    // Converts before formatting, so rounding happens once, in the unit shown. With imperial
    // units, 2.5 kilometres become 2.5 * 0.62137, about 1.55, and the text ends in " MI".
    std::string text = NumberText(isImperial ? aValue * units->imperialFactor : aValue, aFormat);
    if (!aShowUnit)
    {
        return text;
    }
    // Only metres and feet have a localised full word; for the other types aFullWord has no effect
    // and the short unit is appended.
    if (aFullWord && aMetricConversionType == eMeasurementType::MetersOrFeet)
    {
        return text + " " + engine::Localization::Instance().Get(isImperial ? FEET_WORD_KEY : METERS_WORD_KEY);
    }
    return text + (isImperial ? units->imperialUnit : units->metricUnit);
}

void SnowboardGlobalInit::ResetProcessState()
{
    isGlobalInit = false;
    engine::KitManager::SetMultiTouchEnabled(true);
    std::optional<ConstantsBefore>& before = ConstantsBeforeInit();
    // No snapshot means InitGlobal has not run since the last reset, so there are no constants to
    // put back.
    if (!before)
    {
        return;
    }
    SnowboardConst::UI_TEMPLATE_BASE_PATH = before->templateBasePath;
    SnowboardConst::GAME_UI = before->gameUI;
    SnowboardConst::DELTA_RATIO = before->deltaRatio;
    SnowboardConst::WIDTH_RATIO = before->widthRatio;
    SnowboardConst::HEIGHT_RATIO = before->heightRatio;
    SnowboardConst::APP_RUN_COUNT = before->appRunCount;
    // Emptied so that a second reset cannot write these old values over constants changed in the
    // meantime.
    before.reset();
}
