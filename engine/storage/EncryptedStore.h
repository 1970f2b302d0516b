#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

// The encrypted store for profiles: text entries by name, enciphered under the caller's
// key (see EntryCipher), in the table `encrypted_entries` of the store file (see
// StorageDatabase). Changes are seen by reads at once and reach the file only on Save.
//
// An entry that cannot be read (damaged, tampered, or written under another key) reads
// as missing and logs one warning; its bytes are first copied to the table
// `encrypted_unreadable`, and a save never overwrites such an entry before it has been
// copied there. Opens the default data folder on first use. Main thread only.
class EncryptedStore
{
public:
    // Opens the store file in aFolder, closing the current one first (dropping unsaved changes).
    static void Open(const std::filesystem::path& aFolder);
    // Drops unsaved changes and closes the file; the key stays set.
    static void Close();

    // The key for reads and writes from now on; writes made before keep the key they had.
    static void SetKey(std::string_view aKey);

    static std::string GetString(std::string_view aName, std::string_view aDefault);
    // True when an entry is stored under the name, readable or not.
    static bool HasKey(std::string_view aName);

    // Ignored, with a warning, until a key is set.
    static void SetString(std::string_view aName, std::string_view aText);
    static void DeleteKey(std::string_view aName);
    // Commits every change since the last save in one transaction and returns once it is
    // on disk. On failure (logged) the changes stay pending and false is returned; always
    // false while the file cannot be stored to.
    // A save with changes to write is counted in SaveRecord.
    static bool Save();
    // Why nothing reaches the file (read-only, not a folder, unsupported), as logged once
    // when it was opened; empty when saves can be stored.
    static std::string StorageProblem();
};

} // namespace engine
