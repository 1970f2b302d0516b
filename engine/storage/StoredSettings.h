#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

// The stored settings: ints, floats and texts by key, in the table `stored_settings`
// of the store file (see StorageDatabase). Changes are seen by reads at once and reach
// the file only on Save, all in one transaction; changes not saved are lost when the
// process ends. A read of a missing key, or of a key stored as another kind, gives the
// caller's default. Opens the default data folder on first use unless opened before.
// Main thread only.
class StoredSettings
{
public:
    // Opens the store file in aFolder, closing the current one first (dropping unsaved changes).
    static void Open(const std::filesystem::path& aFolder);
    // Drops unsaved changes and closes the file; the next use opens the default folder.
    static void Close();

    static int GetInt(std::string_view aKey, int aDefault = 0);
    static float GetFloat(std::string_view aKey, float aDefault = 0.0f);
    static std::string GetString(std::string_view aKey, std::string_view aDefault = "");
    static bool HasKey(std::string_view aKey);

    static void SetInt(std::string_view aKey, int aValue);
    static void SetFloat(std::string_view aKey, float aValue);
    static void SetString(std::string_view aKey, std::string_view aValue);
    static void DeleteKey(std::string_view aKey);
    static void DeleteAll();
    // Writes every change since the last save in one transaction. On failure (logged) the
    // changes stay pending for the next save and false is returned; always false while the
    // file cannot be stored to.
    // A save with changes to write is counted in SaveRecord.
    static bool Save();
    // Why nothing reaches the file (read-only, not a folder, unsupported), as logged once
    // when it was opened; empty when saves can be stored.
    static std::string StorageProblem();
};

} // namespace engine
