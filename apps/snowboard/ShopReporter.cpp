/*
 * Prints changes to the player's experience and to the choices for the next run, along with the
 * outcome of store purchases. The first two are found by polling: LateUpdate compares the main
 * profile with the values it last saw in m_experience and m_choices. Purchases come in through
 * static events that are joined in OnEnable and left in OnDisable. Nothing is written while m_out
 * is null.
 */
#include "ShopReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/Utils.h"

#include <cmath>
#include <cstdio>

ENGINE_REGISTER_CLASS(ShopReporter);

namespace
{

// Null when there is no world, no main player, or a saved profile of another type; callers test
// for it.
SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// The names the character room shows; the id only for one the content lacks.
std::string RiderName(const std::string& aId)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardCharacterDefinition* rider = database != nullptr ? database->GetCharacterDefinition(aId) : nullptr;
    return rider != nullptr ? rider->LocalizedName() : aId;
}

// Falls back to the id when there is no database or it lacks the board, so the line still names
// something.
std::string BoardName(const std::string& aId)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardBoardDefinition* board = database != nullptr ? database->GetBoardDefinition(aId) : nullptr;
    return board != nullptr ? board->Name() : aId;
}

// Turns a fraction into a whole percentage, rounding halves away from zero: 0.125 becomes 12.5 and
// prints as 13.
std::string Percent(float aValue)
{
    return std::to_string(static_cast<int>(std::lround(aValue * 100.0f)));
}

} // namespace

const engine::ClassInfo& ShopReporter::StaticClass()
{
    // The registered name carries a prefix that the C++ class name lacks, so a lookup by name
    // needs the full string.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ShopReporter, engine::Component>("Snowboard.ShopReporter").Build();
    return info;
}

std::string ShopReporter::Choices()
{
    SnowboardPlayerProfile* profile = MainProfile();
    if (profile == nullptr)
    {
        return {};
    }
    const std::string rider = profile->GetCurrentCharacterID();
    const int outfit = profile->GetCharacterProgress(rider).outfitIndex;
    return "next run: rider " + RiderName(rider) + " in outfit " + std::to_string(outfit) + " on the board " +
           BoardName(profile->GetCurrentBoardID()) + ", " +
           (profile->GetCurrentStance() == eStanceType::Goofy ? "goofy" : "regular") + "; speed " +
           Percent(profile->GetCombinedSpeed()) + ", spin " + Percent(profile->GetCombinedSpin()) + ", ollie " +
           Percent(profile->GetCombinedAir()) + ", balance " + Percent(profile->GetCombinedBalance());
}

void ShopReporter::OnEnable()
{
    SnowboardPluginHandler::productPurchasedDone.Add(this, &ShopReporter::OnDone);
    SnowboardPluginHandler::productPurchasedFailed.Add(this, &ShopReporter::OnFailed);
    SnowboardPluginHandler::productPurchaseCanceled.Add(this, &ShopReporter::OnCanceled);
}

// Each Remove must name the same object and method as its Add, so a handler added in OnEnable
// needs its partner here.
void ShopReporter::OnDisable()
{
    SnowboardPluginHandler::productPurchasedDone.Remove(this, &ShopReporter::OnDone);
    SnowboardPluginHandler::productPurchasedFailed.Remove(this, &ShopReporter::OnFailed);
    SnowboardPluginHandler::productPurchaseCanceled.Remove(this, &ShopReporter::OnCanceled);
}

void ShopReporter::LateUpdate()
{
    SnowboardPlayerProfile* profile = MainProfile();
    if (m_out == nullptr || profile == nullptr)
    {
        return;
    }
    if (profile->profileEXP != m_experience)
    {
        // A negative m_experience means no earlier value is known, so that pass only records the
        // profile's figure. After that, 1200 growing to 1500 gives a change of 300, shown as
        // "(+300)".
        if (m_experience >= 0)
        {
            const std::int64_t change = profile->profileEXP - m_experience;
            *m_out << "experience " << Utils::FormatN0(m_experience) << " -> " << Utils::FormatN0(profile->profileEXP)
                   << " (" << (change > 0 ? "+" : "") << Utils::FormatN0(change) << ") in "
                   << engine::SceneManager::GetActiveScene().GetName() << '\n';
        }
        m_experience = profile->profileEXP;
    }
    const std::string choices = Choices();
    // The whole line is compared, so a new rider, outfit, board, stance or shown percentage prints
    // it again, while a change too small to alter the rounded figures does not.
    if (choices != m_choices)
    {
        *m_out << choices << '\n';
        m_choices = choices;
    }
}

void ShopReporter::OnDone(const std::string& aProductId, int aExperience, bool aWasPurchase)
{
    // The store events can come at another time than LateUpdate, so each handler tests the stream
    // for itself.
    if (m_out != nullptr)
    {
        *m_out << "store: " << aProductId << (aWasPurchase ? " bought" : " delivered again") << ", "
               << Utils::FormatN0(aExperience) << " experience credited\n";
    }
}

void ShopReporter::OnFailed()
{
    if (m_out != nullptr)
    {
        *m_out << "store: the purchase failed\n";
    }
}

void ShopReporter::OnCanceled()
{
    if (m_out != nullptr)
    {
        *m_out << "store: the purchase was cancelled\n";
    }
}
