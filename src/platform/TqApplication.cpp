/*
 * Gives the game its view of the application: device kind, scenes, links, timing and quitting.
 * Most calls go straight to the engine, but Quit first looks at the cloud plugin. If a signed-in
 * player's upload is running, it shows the spinner and leaves the actual exit to the upload
 * handlers, which hide the spinner and then quit.
 */
#include "platform/TqApplication.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"

ENGINE_REGISTER_CLASS(TqPlugin::TqApplication);

namespace TqPlugin
{

namespace
{

constexpr float QUIT_SPINNER_SECONDS = 10.0f;

// Null when there is no plugin host or it has no activity view; callers test for that and go on
// without a spinner.
TqActivityView* Spinner()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->ActivityView() : nullptr;
}

void HideSpinner()
{
    if (TqActivityView* spinner = Spinner())
    {
        spinner->SetActivityViewEnabled(false, 0.0f);
    }
}

void OnQuitUploaded()
{
    HideSpinner();
    engine::Application::Quit();
}

// A failed upload ends the application too, so an error cannot keep the player waiting behind the
// spinner.
void OnQuitUploadError(TqCloud::eTqCloudSaveUploadError aError, const std::string& /*aMessage*/)
{
    engine::Log::Error("OnCloudSaveUploadError::aError:" + engine::EnumName(aError));
    HideSpinner();
    engine::Application::Quit();
}

} // namespace

const engine::ClassInfo& TqApplication::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqApplication, TqPattern::TqSingleton<TqApplication>>("TqPlugin.TqApplication").Build();
    return info;
}

bool TqApplication::isEditor()
{
    return engine::Application::IsEditor();
}

bool TqApplication::isPlaying()
{
    return engine::Application::IsPlaying();
}

TqApplication::eDeviceType TqApplication::DeviceType()
{
    // The order decides: a television that also counts as a large device is reported as Tablet.
    // Unknown is not returned.
    if (TqEtcetera::isLargeDevice())
    {
        return eDeviceType::Tablet;
    }
    if (TqEtcetera::IsAmazonFireTV() || TqEtcetera::IsGoogleTV())
    {
        return eDeviceType::TV;
    }
    return eDeviceType::Phone;
}

std::string TqApplication::activeSceneName()
{
    return engine::SceneManager::GetActiveScene().GetName();
}

void TqApplication::LoadScene(const std::string& aSceneName)
{
    engine::SceneManager::LoadScene(aSceneName);
}

void TqApplication::LoadSceneAsync(const std::string& aSceneName)
{
    // Scene loads already happen at the end of the frame, which is what a background load gives.
    engine::SceneManager::LoadScene(aSceneName);
}

bool TqApplication::DoesBuildContainsScene(const std::string& aSceneName)
{
    for (int index = 0; index < engine::SceneManager::SceneCountInBuildSettings(); ++index)
    {
        // Matches part of a name, so "Menu" is found in "MainMenu". An empty name matches the
        // first scene there is.
        if (engine::SceneManager::NameOf(index).find(aSceneName) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

void TqApplication::OpenURL(const std::string& aURL)
{
    engine::Log::Info("OpenURL: " + aURL);
    s_lastURL = aURL;
}

void TqApplication::CaptureScreenshot(const std::string& aFileName, int /*aSuperSize*/)
{
    engine::Log::Info("Capturing screenshot:" + aFileName);
    engine::Log::Info("No screenshot: the headless renderer has no pixels");
}

engine::Routine TqApplication::CleanupMemory()
{
    // Resources stay while they are cached: headless there is no memory pressure to answer.
    co_await engine::NextFrame();
}

engine::Routine TqApplication::WaitForSeconds(float aSeconds)
{
    // The engine:: prefix is needed, because the plain name would find this member function
    // instead of the awaitable.
    co_await engine::WaitForSeconds{aSeconds};
}

void TqApplication::Quit()
{
    TqPlugins* plugins = TqPlugins::Instance();
    const TqGameNetwork* network = plugins != nullptr ? plugins->GameNetwork() : nullptr;
    const TqCloud* cloud = plugins != nullptr ? plugins->Cloud() : nullptr;
    // The null tests stand before the calls they protect. A missing plugin, a signed-out player or
    // any cloud state other than uploading means there is nothing to wait for.
    if (network == nullptr || !network->IsAuthenticated() || cloud == nullptr ||
        cloud->State() != TqCloud::eTqCloudState::uploading)
    {
        QuitNow();
        return;
    }
    if (TqActivityView* spinner = Spinner())
    {
        spinner->SetActivityViewEnabled(true, QUIT_SPINNER_SECONDS);
    }
    // The handlers are added once per process. Without the flag, a second Quit during the same
    // upload would add them again and each would run twice.
    static bool subscribed = false;
    if (!subscribed)
    {
        subscribed = true;
        TqCloud::OnCloudSaveUploaded.Add(&OnQuitUploaded);
        TqCloud::OnCloudSaveUploadError.Add(&OnQuitUploadError);
    }
}

void TqApplication::QuitNow()
{
    engine::Application::Quit();
}

void TqApplication::Update()
{
    // OnDeviceBack is tested because calling an empty std::function throws.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && OnDeviceBack)
    {
        OnDeviceBack();
    }
}

} // namespace TqPlugin
