/*
 * Describes the six settings to the engine's reflection and gives read-only access to the loaded
 * instance.
 */
#include "content/ServerSettings.h"

#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(ServerSettings);

const engine::ClassInfo& ServerSettings::StaticClass()
{
    // The strings name the fields in the reflection data independently of the C++ members, so
    // renaming a member does not rename its entry here.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ServerSettings, TqBaseSerializedMembers<ServerSettings>>("ServerSettings")
            .Field("SERVER_HOST", &ServerSettings::SERVER_HOST)
            .Field("SERVER_HASH_KEY", &ServerSettings::SERVER_HASH_KEY)
            .Field("Tq_MD5_KEY", &ServerSettings::Tq_MD5_KEY)
            .Field("CONTENT_UPDATE_CHECK_1", &ServerSettings::CONTENT_UPDATE_CHECK_1)
            .Field("PACKAGE_NAME", &ServerSettings::PACKAGE_NAME)
            .Field("BASE64_PUBLIC_KEY", &ServerSettings::BASE64_PUBLIC_KEY)
            .Build();
    return info;
}

const ServerSettings* ServerSettings::Current()
{
    return Instance();
}
