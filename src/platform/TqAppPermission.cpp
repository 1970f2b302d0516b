/*
 * Asks for Android runtime permissions through a Java requester object and reads permission states
 * through TqEtcetera. StartPermissionCheck has to come first: it fills the map from permission
 * types to Android names, then posts the requester's creation to the UI thread. AskPermission
 * sends its call to that requester, while the queries look up a name in the map and hand it to
 * TqEtcetera. The requester is shared under a lock, because the UI thread stores it and other code
 * reads it.
 */
#include "platform/TqAppPermission.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/TqEtcetera.h"
#include "platform/TqHeadlessDevice.h"

ENGINE_REGISTER_CLASS(TqPlugin::TqAppPermission);
ENGINE_REGISTER_CLASS(TqPlugin::TqAndroidAppPermission);

namespace TqPlugin
{

namespace
{

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

// The requester lives while the process does, so a failing call is logged, not thrown.
void CallRequester(const engine::AndroidJavaObject& aRequester, std::string_view aMethod)
{
    // Catching here lets a sequence of calls go on: when a Disable call fails in
    // StartPermissionCheck, OnEngineReady is still sent.
    try
    {
        aRequester.Call(aMethod);
    }
    catch (const engine::AndroidJavaException& error)
    {
        engine::Log::Error("TqPermissionRequester::" + std::string(aMethod) + " failed: " + error.what());
    }
}

} // namespace

const engine::ClassInfo& TqAppPermission::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAppPermission, TqPluginBase>("TqPlugin.TqAppPermission").Build();
    return info;
}

void TqAppPermission::AskPermission(TqAppPermissionType /*aType*/)
{
    EmptyMethod();
}

bool TqAppPermission::IsPermitted(TqAppPermissionType /*aType*/)
{
    EmptyMethod();
    return false;
}

bool TqAppPermission::ShouldShowPermissionDialog(TqAppPermissionType /*aType*/)
{
    EmptyMethod();
    return false;
}

const engine::ClassInfo& TqAndroidAppPermission::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAndroidAppPermission, TqAppPermission>("TqPlugin.TqAndroidAppPermission").Build();
    return info;
}

void TqAndroidAppPermission::StartPermissionCheck(bool aRequireExternalStoragePermission,
                                                  bool aRequirePhoneStatePermission)
{
    // Filled before the platform test, so MappedName finds these names on other devices too. A
    // repeated call writes the same values again.
    m_permissionTypeMap[TqAppPermissionType::CONTACT] = "android.permission.GET_ACCOUNTS";
    m_permissionTypeMap[TqAppPermissionType::STORAGE] = "android.permission.WRITE_EXTERNAL_STORAGE";
    m_permissionTypeMap[TqAppPermissionType::LOCATION] = "android.permission.ACCESS_COARSE_LOCATION";
    m_permissionTypeMap[TqAppPermissionType::READ_PHONE_STATE] = "android.permission.READ_PHONE_STATE";
    if (!TqEtcetera::Facts().isAndroid)
    {
        return;
    }
    // Opening the bridge installs the device's Java side.
    TqEtcetera::Plugin();
    const engine::AndroidJavaObject activity = engine::AndroidBridge::CurrentActivity();
    // An existing requester is kept, so the two flags of a later call have no effect until Reset.
    if (!Requester().IsNull())
    {
        return;
    }
    // The flags are captured by value because the task can run after this function has returned.
    engine::AndroidBridge::RunOnUiThread([aRequireExternalStoragePermission, aRequirePhoneStatePermission] {
        engine::Log::Info("Creating TqPermissionRequester!");
        engine::AndroidJavaObject requester;
        try
        {
            requester = engine::AndroidBridge::NewObject(TqHeadlessDevice::REQUESTER_CLASS, {"currentActivity"},
                                                         std::make_shared<TqPermissionListenerProxy>());
        }
        catch (const engine::AndroidJavaException& error)
        {
            engine::Log::Error(std::string("TqPermissionRequester could not be created: ") + error.what());
            // The stored requester stays null here, so a later StartPermissionCheck tries again.
            return;
        }
        {
            // The lock covers only the assignment. The calls below use the local handle, because
            // the mutex is not recursive and must not be held if one of them leads back to
            // Requester().
            const std::lock_guard<std::mutex> guard(m_requesterLock);
            m_permissionRequester = requester;
        }
        engine::Log::Info("TqPermissionRequester created!");
        // Both requirements are on unless switched off, so a false flag is what causes a call. The
        // switches go out before OnEngineReady.
        if (!aRequireExternalStoragePermission)
        {
            CallRequester(requester, "DisableExternalStorageRequirement");
        }
        if (!aRequirePhoneStatePermission)
        {
            CallRequester(requester, "DisablePhoneStateRequirement");
        }
        CallRequester(requester, "OnEngineReady");
        engine::Log::Info("TqPermissionRequester: OnEngineReady called");
    });
}

void TqAndroidAppPermission::Start()
{
    engine::Log::Info("<color=green>" + GetClass().Name() + " Module Initialized!</color>");
}

void TqAndroidAppPermission::AskPermission(TqAppPermissionType aType)
{
    // Requester() returns a copy and releases the lock, so the Java call below runs without it.
    // The copy is null until the UI thread has done its work, even if StartPermissionCheck has
    // already returned.
    const engine::AndroidJavaObject requester = Requester();
    if (requester.IsNull())
    {
        engine::Log::Error("AskPermission before StartPermissionCheck made the requester");
        return;
    }
    switch (aType)
    {
        case TqAppPermissionType::CONTACT:
            CallRequester(requester, "AskAccountsPermission");
            return;
        case TqAppPermissionType::LOCATION:
            CallRequester(requester, "AskLocationPermission");
            return;
        // STORAGE and qry end here: they are logged and nothing is asked.
        default:
            engine::Log::Error("Ask permission type has not been implemented in TqEtcetera:" + engine::EnumName(aType));
            return;
    }
}

bool TqAndroidAppPermission::IsPermitted(TqAppPermissionType aType)
{
    // Answered without the map or the device, so it holds even before StartPermissionCheck.
    if (aType == TqAppPermissionType::READ_PHONE_STATE)
    {
        return true;
    }
    return TqEtcetera::CheckApplicationPermission(MappedName(aType));
}

bool TqAndroidAppPermission::ShouldShowPermissionDialog(TqAppPermissionType aType)
{
    const bool show = TqEtcetera::ShouldShowPermissionDialog(MappedName(aType));
    engine::Log::Info(std::string("ShouldShowPermissionDialog: ") + BoolText(show));
    return show;
}

engine::AndroidJavaObject TqAndroidAppPermission::Requester()
{
    const std::lock_guard<std::mutex> guard(m_requesterLock);
    return m_permissionRequester;
}

// Clearing the map as well means that StartPermissionCheck must run again before the next name
// lookup.
void TqAndroidAppPermission::Reset()
{
    const std::lock_guard<std::mutex> guard(m_requesterLock);
    m_permissionRequester = engine::AndroidJavaObject();
    m_permissionTypeMap.clear();
}

std::string TqAndroidAppPermission::MappedName(TqAppPermissionType aType)
{
    const auto found = m_permissionTypeMap.find(aType);
    // Reached for a type that is not in the map, which includes qry at any time. The caller then
    // passes the empty name on to TqEtcetera.
    if (found == m_permissionTypeMap.end())
    {
        engine::Log::Error("Permission " + engine::EnumName(aType) + " asked before StartPermissionCheck");
        return {};
    }
    return found->second;
}

void TqAndroidAppPermission::TqPermissionListenerProxy::Invoke(std::string_view aMethod, const engine::JavaArgs& aArgs)
{
    if (aMethod == "onComplete")
    {
        // Only the exact text "true" counts as granted; an empty argument list is read as a
        // refusal, and the emptiness test must come first to protect the index.
        const bool granted = !aArgs.empty() && aArgs[0] == "true";
        engine::Log::Info(std::string("Permission status :") + BoolText(granted));
    }
}

} // namespace TqPlugin
