#pragma once

#include "engine/reflection/Reflected.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tq_GameplayFramework
{

// Base of the saved profile. A profile is stored as the XML text of its most derived
// class, one entry of the encrypted store under its profile name, enciphered with the
// caller's key; the game's profile class adds the saved content.
class TqPlayerProfile
{
    ENGINE_ROOT_CLASS(TqPlayerProfile)

public:
    TqPlayerProfile() = default;
    explicit TqPlayerProfile(std::string aName);
    virtual ~TqPlayerProfile() = default;

    // The application's persistent data folder.
    static std::string filepath();
    // The key of the last save or load.
    static const std::string& EncryptionKey() { return encryptionKey; }

    const std::string& GetProfileName() const { return profileName; }

    // Replaces the entry under the profile name and flushes the store to disk.
    virtual void Save(const std::string& encryptKey);

    // The profile stored under aProfileName, or none when nothing is stored there or the
    // entry does not read back as a T (logged without its content). A failed load never
    // changes the stored entry. The profile is named aProfileName whatever its document
    // says, so that it saves where it was loaded from.
    template <class T>
    static std::unique_ptr<T> Load(std::string_view aProfileName, const std::string& encryptKey);

    std::string profileName = "Default";

private:
    // The stored text, or none for a missing entry.
    static std::optional<std::string> ReadStored(std::string_view aProfileName, const std::string& encryptKey);
    static void ReportUnreadable(const std::string& aError, std::size_t aLength);
    void TakeStoredName(std::string_view aProfileName);

    static inline std::string encryptionKey;
};

} // namespace Tq_GameplayFramework

#include "framework/TqXMLSerialization.h"

namespace Tq_GameplayFramework
{

template <class T>
std::unique_ptr<T> TqPlayerProfile::Load(std::string_view aProfileName, const std::string& encryptKey)
{
    static_assert(std::is_base_of_v<TqPlayerProfile, T>, "Load reads profile classes");
    const std::optional<std::string> stored = ReadStored(aProfileName, encryptKey);
    if (!stored)
    {
        return nullptr;
    }
    std::string error;
    std::unique_ptr<T> profile = Support::TqXMLSerialization::FromXML<T>(*stored, &error);
    if (!profile)
    {
        ReportUnreadable(error, stored->size());
        return nullptr;
    }
    profile->TakeStoredName(aProfileName);
    return profile;
}

} // namespace Tq_GameplayFramework
