#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"

#include "platform/PluginDatabase.h"
#include "platform/TqMediationController.h"
#include "tools/TestManagerBase.h"

#include <functional>
#include <optional>
#include <vector>

// The ad mediation test screen: the tester adds the configured networks, starts
// mediation, then calls each banner, interstitial, offer and rewarded-video operation by
// hand. The controller's results go to the log.
class TestManagerAds : public TestManagerBase
{
    ENGINE_CLASS(TestManagerAds)

public:
    using eMediator = TqMediation::eMediator;

    struct AdManagerPair
    {
        eMediator mediator = eMediator::MoPub;
        std::optional<PluginDatabase::Hashtable> hashtable;
        std::function<bool()> isEnabled;
    };

    static TqMediationController* MediationController();

    void Awake() override;
    void OnDestroy() override;

    bool m_isMediationStarted = false;
    std::vector<AdManagerPair> m_adManagerPair;
    std::vector<eMediator> m_addedMediators;

protected:
    void DrawGUI() override;

private:
    void DrawAdding();
    void DrawStarted();
    void Subscribe();

    std::vector<std::function<void()>> m_unsubscribe;
};
