#pragma once

#include "engine/device/AndroidJava.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/TqPluginBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace TqPlugin
{

enum class TqAppPermissionType : std::int32_t
{
    LOCATION = 0,
    STORAGE = 1,
    CONTACT = 2,
    READ_PHONE_STATE = 3,
    qry = 4,
};

// The permission plugin. This base answers every question with false.
class TqAppPermission : public TqPluginBase
{
    ENGINE_CLASS(TqAppPermission)

public:
    virtual void AskPermission(TqAppPermissionType aType);
    virtual bool IsPermitted(TqAppPermissionType aType);
    virtual bool ShouldShowPermissionDialog(TqAppPermissionType aType);
};

// Runtime permissions through the Android permission requester and the device bridge.
class TqAndroidAppPermission : public TqAppPermission
{
    ENGINE_CLASS(TqAndroidAppPermission)

public:
    // Fills the permission map and, once, posts the requester's creation to the UI thread.
    static void StartPermissionCheck(bool aRequireExternalStoragePermission, bool aRequirePhoneStatePermission);

    void Start() override;
    void AskPermission(TqAppPermissionType aType) override;
    bool IsPermitted(TqAppPermissionType aType) override;
    bool ShouldShowPermissionDialog(TqAppPermissionType aType) override;

    // The requester (null until the UI thread made it); for tests and the platform report.
    static engine::AndroidJavaObject Requester();
    // Forgets the requester, for a new device.
    static void Reset();

    // Hears the requester's end of the flow; it only logs.
    class TqPermissionListenerProxy : public engine::AndroidJavaProxy
    {
    public:
        void Invoke(std::string_view aMethod, const engine::JavaArgs& aArgs) override;
    };

private:
    static std::string MappedName(TqAppPermissionType aType);

    static inline std::map<TqAppPermissionType, std::string> m_permissionTypeMap;
    // Written on the UI thread, read on the main thread.
    static inline std::mutex m_requesterLock;
    static inline engine::AndroidJavaObject m_permissionRequester;
};

ENGINE_ENUM(TqPlugin::TqAppPermissionType, "TqPlugin.TqAppPermissionType", LOCATION, STORAGE, CONTACT, READ_PHONE_STATE,
            qry)

} // namespace TqPlugin
