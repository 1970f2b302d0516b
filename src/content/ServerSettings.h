#pragma once

#include "foundation/TqBaseSerializedMembers.h"

#include <string>

// The leaderboard server's host and the constants shared with it, read from the data
// asset Resources/ServerSettings.json. The server must use the same values; never log or
// display the hash key.
class ServerSettings : public TqBaseSerializedMembers<ServerSettings>
{
    ENGINE_CLASS(ServerSettings)

public:
    static constexpr const char* DEFAULT_SERVER_HOST = "leaderboards.example.com";
    static constexpr const char* DEFAULT_SERVER_HASH_KEY = "Zr4Qp8";
    static constexpr const char* DEFAULT_MD5_KEY = "b866f625e120966a5a815097d2c55bad";
    static constexpr const char* DEFAULT_CONTENT_UPDATE_CHECK = "cuc2014velmor";
    static constexpr const char* DEFAULT_PACKAGE_NAME = "com.quillonstudio.velmorra2";
    static constexpr const char* DEFAULT_BASE64_PUBLIC_KEY =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAtXmVnobdoALkw3KU5Zxm6ewmkN1vIiXYMFimhzXKUbCThaUuq+V09ao3UWvZ19q/"
        "tWlhryAQtB98HDvWutsbSjZ443V16L6BeUeYf7C9e2V0vZVzuiCa709e4tDxLWe78jvCphoDfm8cvgtUlV6SsmRXwL4cWio2gSbXQRNnVc6G9x"
        "+LL0pYYQKfI+EwLywcjCmVu4zp7aiLGNyMfsYeBrq1AELzaRdEjuYc/ue6P/"
        "n+2d14Y4lWbWpe8nwPhmnrFr37dGMisw8BE9lCgVUJvUpMpqVwnZ9p3BdgcTKHTyBYFu1kod3ik/S9bMJKUCgUEED1/FTG/"
        "gdSu5dfPnMb8wIDAQAB";

    ServerSettings() = default;

    // The asset, or null when it is missing (the defaults then hold).
    static const ServerSettings* Current();

    // Host name, with ":port" when the server listens on another port.
    std::string SERVER_HOST = DEFAULT_SERVER_HOST;
    // Six characters mixed into the check field of every leaderboard record.
    std::string SERVER_HASH_KEY = DEFAULT_SERVER_HASH_KEY;
    std::string Tq_MD5_KEY = DEFAULT_MD5_KEY;
    std::string CONTENT_UPDATE_CHECK_1 = DEFAULT_CONTENT_UPDATE_CHECK;
    std::string PACKAGE_NAME = DEFAULT_PACKAGE_NAME;
    std::string BASE64_PUBLIC_KEY = DEFAULT_BASE64_PUBLIC_KEY;
};
