/*
 * Checks the permission plugin against the simulated Android device. The static permission check
 * makes a Java-side requester and starts the storage request, while the plugin made by the
 * registry answers queries and asks for other permissions directly. The tests take a device that
 * grants, one that refuses and the default desktop, where no requester appears.
 */
#include "platform/TqAppPermission.h"

#include "PlatformWorld.h"
#include "platform/TqHeadlessDevice.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

using namespace TqPlugin;

TEST(TqAppPermissionTest, StorageWaitsForTheFlowAndIsGrantedUnlessRefused)
{
    test::PlatformWorld platform;
    platform.UseDevice("midphone");
    TqPlugins& registry = platform.Registry();
    TqAppPermission& permission = *registry.AppPermission();
    EXPECT_TRUE(permission.IsPermitted(TqAppPermissionType::READ_PHONE_STATE)) << "even before the check";

    // The call queues the work, so nothing has changed until a frame has run. The check before the
    // step and the one after it show both sides.
    TqAndroidAppPermission::StartPermissionCheck(true, false);
    EXPECT_FALSE(permission.IsPermitted(TqAppPermissionType::STORAGE)) << "the requester is made on the UI thread";
    platform.World().Step();
    EXPECT_FALSE(TqAndroidAppPermission::Requester().IsNull());
    EXPECT_TRUE(permission.IsPermitted(TqAppPermissionType::STORAGE));
    // The log lists the calls in the order the requester received them: the phone state
    // requirement is switched off before the engine is reported ready.
    EXPECT_EQ(TqAndroidAppPermission::Requester().CallLog(),
              (std::vector<std::string>{"DisablePhoneStateRequirement()", "OnEngineReady()"}));
    EXPECT_EQ(platform.Logs().Count("Permission status :True"), 1);

    const engine::AndroidJavaObject first = TqAndroidAppPermission::Requester();
    // A second check in the same process finds the requester already there, so the creation line
    // stays at one.
    TqAndroidAppPermission::StartPermissionCheck(true, false);
    platform.World().Step();
    EXPECT_EQ(platform.Logs().Count("Creating TqPermissionRequester!"), 1) << "the requester is made once";

    EXPECT_FALSE(permission.IsPermitted(TqAppPermissionType::CONTACT));
    // The simulated device answers at once, with no frame in between. Storage is not handled by
    // this call: asking for it logs an error, as it goes through the permission check instead.
    permission.AskPermission(TqAppPermissionType::CONTACT);
    EXPECT_TRUE(permission.IsPermitted(TqAppPermissionType::CONTACT));
    permission.AskPermission(TqAppPermissionType::STORAGE);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error,
                                    "Ask permission type has not been implemented in TqEtcetera:STORAGE"),
              1);
}

TEST(TqAppPermissionTest, ARefusedPermissionStaysRefusedAndAsksForTheDialog)
{
    test::PlatformWorld platform;
    platform.UseDevice("phone");
    // The refusal has to be in place before the check starts, because the flow takes its answer
    // from the device.
    TqHeadlessDevice::SetPermissionRefused("android.permission.WRITE_EXTERNAL_STORAGE", true);
    TqPlugins& registry = platform.Registry();
    TqAndroidAppPermission::StartPermissionCheck(true, false);
    // Half a second is 25 frames, which gives the flow time to finish and log its status.
    platform.Wait(0.5f);
    TqAppPermission& permission = *registry.AppPermission();
    EXPECT_FALSE(permission.IsPermitted(TqAppPermissionType::STORAGE));
    EXPECT_TRUE(permission.ShouldShowPermissionDialog(TqAppPermissionType::STORAGE));
    EXPECT_EQ(platform.Logs().Count("Permission status :False"), 1);
    EXPECT_EQ(platform.Logs().Count("ShouldShowPermissionDialog: True"), 1);

    // Passing false lifts a refusal, so the location request below is granted although the storage
    // request was refused earlier.
    TqHeadlessDevice::SetPermissionRefused("android.permission.ACCESS_COARSE_LOCATION", false);
    TqHeadlessDevice::SetPermissionRefused("android.permission.WRITE_EXTERNAL_STORAGE", false);
    permission.AskPermission(TqAppPermissionType::LOCATION);
    EXPECT_TRUE(permission.IsPermitted(TqAppPermissionType::LOCATION));
}

// No device profile is used, so the facts stay at their defaults. The phone state is still
// permitted, because that answer does not come from a requester.
TEST(TqAppPermissionTest, OffAndroidNothingIsPermittedButThePhoneState)
{
    test::PlatformWorld platform;
    TqPlugins& registry = platform.Registry();
    // Without Android the check does nothing that shows: even after a frame the requester is null,
    // and the queries have to cope with that.
    TqAndroidAppPermission::StartPermissionCheck(true, false);
    platform.World().Step();
    EXPECT_TRUE(TqAndroidAppPermission::Requester().IsNull());
    EXPECT_FALSE(registry.AppPermission()->IsPermitted(TqAppPermissionType::STORAGE));
    EXPECT_TRUE(registry.AppPermission()->IsPermitted(TqAppPermissionType::READ_PHONE_STATE));
}
