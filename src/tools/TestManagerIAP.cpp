/*
 * Draws a three-stage purchase screen: load the product table, read its first column as product
 * ids, then show one button per id. The stage is not stored as such but worked out at each draw
 * from whether the table is loaded and whether m_productIDs is empty. OnEnable starts the drawing
 * and subscribes to five purchase events, and OnDisable undoes both with the tokens kept in the
 * members.
 */
#include "tools/TestManagerIAP.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqCSVParser.h"
#include "platform/TqApplication.h"
#include "platform/TqIAP.h"
#include "tools/TestManager.h"

ENGINE_REGISTER_CLASS(TestManagerIAP);

namespace
{

using TqPlugin::TqIAP;
using TqPlugin::TqUtilities::TqCSVParser;

} // namespace

const engine::ClassInfo& TestManagerIAP::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestManagerIAP, engine::Component>("TestManagerIAP")
                                              .Field("productTableFile", &TestManagerIAP::productTableFile)
                                              .Build();
    return info;
}

void TestManagerIAP::OnEnable()
{
    engine::ImmediateGui::AddDrawer(*this);
    // The handlers capture nothing, so they log without touching the component; the returned token
    // is what OnDisable needs to take them off again.
    m_purchased = TqIAP::OnProductPurchasedEvent.Add(
        [](const std::string& aProduct, int aQuantity, TqIAP::ePurchaseSuccessReason) {
            engine::Log::Info("Product purchased: " + aProduct + " - Quantity: " + std::to_string(aQuantity));
        });
    m_failed = TqIAP::OnProductPurchasedFailEvent.Add([] { engine::Log::Info("Purchase failed"); });
    m_cancelled = TqIAP::OnProductPurchasedCancelEvent.Add([] { engine::Log::Error("Purchase cancelled"); });
    m_restored = TqIAP::OnProductRestoredEvent.Add([](bool) { engine::Log::Info("Products restored"); });
    m_restoreFailed = TqIAP::OnProductRestoreFailedEvent.Add([] { engine::Log::Error("Product restore failed"); });
}

void TestManagerIAP::OnDisable()
{
    engine::ImmediateGui::RemoveDrawer(*this);
    TqIAP::OnProductPurchasedEvent.Remove(m_purchased);
    TqIAP::OnProductPurchasedFailEvent.Remove(m_failed);
    TqIAP::OnProductPurchasedCancelEvent.Remove(m_cancelled);
    TqIAP::OnProductRestoredEvent.Remove(m_restored);
    TqIAP::OnProductRestoreFailedEvent.Remove(m_restoreFailed);
}

void TestManagerIAP::OnGUI()
{
    using engine::ImmediateGui;
    if (!TqCSVParser::IsCSVLoaded())
    {
        if (ImmediateGui::Button("Load CSV"))
        {
            // Parsing runs as a coroutine, so this button stays until a later draw finds the table
            // loaded.
            StartCoroutine(TqCSVParser::ParseCSVFile(productTableFile));
        }
    }
    else if (m_productIDs.empty())
    {
        if (ImmediateGui::Button("Read product IDs"))
        {
            // A missing column becomes an empty list, which leaves the screen on this same button
            // instead of moving on to the product list.
            m_productIDs = TqCSVParser::GetCSVColumn(0).value_or(std::vector<std::string>{});
        }
    }
    else
    {
        // Listed only: which purchase a press should start is not settled.
        for (const std::string& id : m_productIDs)
        {
            ImmediateGui::Button("Buy:" + id);
        }
    }
    if (ImmediateGui::Button("Back"))
    {
        TqApplication::LoadScene(TestManager::MAIN_TEST_SCENE);
    }
}
