/*
 * Supplies the cipher's key and IV from the settings instance, falling back to the built-in
 * defaults. Both getters follow one path: find the instance, check the length of its value, then
 * return a copy of it or of the default.
 */
#include "foundation/EncriptionSettings.h"

#include "engine/core/Log.h"
#include "engine/crypto/TripleDes.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(EncriptionSettings);

namespace
{

// The length must match exactly, counted in bytes, so a non-ASCII character counts more than once.
// The warning names the field and the wanted size but leaves out the value. It runs on each call,
// so a misfit value logs each time.
std::string Checked(const std::string& aValue, std::size_t aSize, const char* aField, const char* aDefault)
{
    if (aValue.size() == aSize)
    {
        return aValue;
    }
    engine::Log::Warning(std::string("EncriptionSettings: ") + aField + " must be " + std::to_string(aSize) +
                         " characters; using the default");
    return aDefault;
}

} // namespace

const engine::ClassInfo& EncriptionSettings::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<EncriptionSettings, TqBaseSerializedMembers<EncriptionSettings>>("EncriptionSettings")
            .Field("COMMON_KEY", &EncriptionSettings::COMMON_KEY)
            .Field("COMMON_IV", &EncriptionSettings::COMMON_IV)
            .Build();
    return info;
}

std::string EncriptionSettings::CommonKey()
{
    const EncriptionSettings* settings = Instance();
    return settings ? Checked(settings->COMMON_KEY, engine::TripleDes::KEY_SIZE, "COMMON_KEY", DEFAULT_COMMON_KEY)
                    : DEFAULT_COMMON_KEY;
}

std::string EncriptionSettings::CommonIv()
{
    const EncriptionSettings* settings = Instance();
    return settings ? Checked(settings->COMMON_IV, engine::TripleDes::IV_SIZE, "COMMON_IV", DEFAULT_COMMON_IV)
                    : DEFAULT_COMMON_IV;
}
