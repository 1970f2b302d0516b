/*
 * Keeps named text entries enciphered in an SQLite table and gathers changes in memory until Save.
 * A write seals its text at once and puts the bytes in the pending map; a read looks there first,
 * then in the file, and opens what it finds with the current cipher. Save writes the pending map
 * in one transaction, copying aside a saved entry that the cipher cannot open before replacing it.
 * The open store and the cipher are separate globals. Text can be read or written only after
 * SetKey, while HasKey and DeleteKey work without a key.
 */
#include "engine/storage/EncryptedStore.h"

#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EntryCipher.h"
#include "engine/storage/SaveRecord.h"
#include "engine/storage/StorageDatabase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace engine
{

namespace
{

constexpr const char* CREATE_ENTRIES = StorageDatabase::ENTRIES_TABLE;
constexpr const char* CREATE_UNREADABLE = StorageDatabase::UNREADABLE_TABLE;
constexpr const char* SELECT_ENTRY = "SELECT data FROM encrypted_entries WHERE name = ?1";
constexpr const char* UPSERT_ENTRY = "INSERT INTO encrypted_entries(name, data) VALUES(?1, ?2) "
                                     "ON CONFLICT(name) DO UPDATE SET data = excluded.data";
constexpr const char* DELETE_ENTRY = "DELETE FROM encrypted_entries WHERE name = ?1";
// The same bytes are kept once, however often they are read.
constexpr const char* KEEP_ASIDE =
    "INSERT INTO encrypted_unreadable(name, reason, data) SELECT ?1, ?2, ?3 "
    "WHERE NOT EXISTS (SELECT 1 FROM encrypted_unreadable WHERE name = ?1 AND data = ?3)";

constexpr int PARAM_NAME = 1;
constexpr int PARAM_DATA = 2;
// Shares the number 2 with PARAM_DATA because they belong to different statements: UPSERT_ENTRY
// takes its data there, KEEP_ASIDE its reason.
constexpr int PARAM_REASON = 2;
constexpr int PARAM_ASIDE_DATA = 3;
constexpr int COLUMN_DATA = 0;

using Bytes = std::vector<std::uint8_t>;

struct Store
{
    // Null until first use and again after Close. The connection is shared with other holders of
    // the same folder's database, so letting go of it closes the file only when this was the last
    // one.
    std::shared_ptr<StorageDatabase> database;
    // Sealed entries not yet saved; nothing means deleted.
    std::map<std::string, std::optional<Bytes>, std::less<>> pending;
    // Unreadable entries already reported, so that each gets one warning.
    std::set<std::string, std::less<>> reported;
};

Store g_store;
// Outlives Close: the caller sets the key once per session.
std::optional<EntryCipher> g_cipher;

void OpenIn(const std::filesystem::path& aFolder)
{
    // Resetting first releases the old connection and drops its pending changes, so they cannot
    // end up in the file of another folder.
    g_store = Store();
    g_store.database = StorageDatabase::Open(aFolder);
    // A file that cannot be stored to was reported when it was opened.
    if ((!g_store.database->Execute(CREATE_ENTRIES) || !g_store.database->Execute(CREATE_UNREADABLE)) &&
        g_store.database->CanStore())
    {
        Log::Error("EncryptedStore: cannot create the entry tables (" + g_store.database->LastError() + ")");
    }
}

// After Close the database is null again, so the next call opens the default data folder, not the
// one last passed to Open.
Store& Opened()
{
    if (!g_store.database)
    {
        OpenIn(DataPaths::DataFolder());
    }
    return g_store;
}

// The entry as saved in the file; nothing when there is none or it cannot be read (logged).
std::optional<Bytes> SavedEntry(StorageDatabase& aDatabase, std::string_view aName)
{
    StorageStatement select = aDatabase.Prepare(SELECT_ENTRY);
    select.BindText(PARAM_NAME, aName);
    const StorageStatement::Step step = select.Next();
    if (step == StorageStatement::Step::Row)
    {
        return select.Blob(COLUMN_DATA);
    }
    if (step == StorageStatement::Step::Failed)
    {
        Log::Error("EncryptedStore: cannot read entry '" + std::string(aName) + "' (" + aDatabase.LastError() +
                   "); it reads as missing");
    }
    return std::nullopt;
}

// The entry as reads see it: the unsaved change, else the saved entry.
std::optional<Bytes> CurrentEntry(Store& aStore, std::string_view aName)
{
    // A pending deletion is found here with no value and returned as such, which hides the saved
    // row until Save removes it.
    const auto found = aStore.pending.find(aName);
    return found != aStore.pending.end() ? found->second : SavedEntry(*aStore.database, aName);
}

// Within a save the copy belongs to the save's transaction, so a rollback undoes it together with
// the overwrite it was made for. On a read it is committed by itself.
bool KeepAside(StorageDatabase& aDatabase, std::string_view aName, EntryCipher::Failure aFailure, const Bytes& aEntry)
{
    StorageStatement keep = aDatabase.Prepare(KEEP_ASIDE);
    keep.BindText(PARAM_NAME, aName);
    keep.BindText(PARAM_REASON, EntryCipher::Describe(aFailure));
    keep.BindBlob(PARAM_ASIDE_DATA, aEntry);
    return keep.Run();
}

void ReportUnreadable(Store& aStore, std::string_view aName, EntryCipher::Failure aFailure, bool aKept)
{
    if (!aStore.reported.emplace(aName).second)
    {
        return;
    }
    // LastError describes the latest call on the connection, so nothing else may use the database
    // between the failed KeepAside and this line.
    const std::string kept =
        aKept ? "a copy is kept in encrypted_unreadable"
              : "keeping a copy failed (" + aStore.database->LastError() + "), so a save will not overwrite it";
    Log::Warning("EncryptedStore: entry '" + std::string(aName) + "' is unreadable (" +
                 EntryCipher::Describe(aFailure) + "); it reads as missing and " + kept);
}

// A save replaces an entry only once an unreadable saved one has been kept aside.
bool KeepAsideBeforeOverwrite(Store& aStore, const std::string& aName)
{
    const std::optional<Bytes> saved = SavedEntry(*aStore.database, aName);
    if (!saved || !g_cipher)
    {
        return true;
    }
    // Judged by the current key: an entry sealed under an earlier key comes back as OtherKey and
    // is copied aside too.
    const EntryCipher::Failure failure = g_cipher->Open(aName, *saved).failure;
    if (failure == EntryCipher::Failure::None)
    {
        return true;
    }
    const bool kept = KeepAside(*aStore.database, aName, failure, *saved);
    ReportUnreadable(aStore, aName, failure, kept);
    return kept;
}

bool WriteEntry(Store& aStore, const std::string& aName, const std::optional<Bytes>& aEntry)
{
    StorageStatement statement = aStore.database->Prepare(aEntry ? UPSERT_ENTRY : DELETE_ENTRY);
    statement.BindText(PARAM_NAME, aName);
    // Only a replacement goes through KeepAsideBeforeOverwrite; a deletion removes the saved row,
    // readable or not, without making a copy here.
    if (aEntry)
    {
        if (!KeepAsideBeforeOverwrite(aStore, aName))
        {
            return false;
        }
        statement.BindBlob(PARAM_DATA, *aEntry);
    }
    return statement.Run();
}

// Stops at the first failure, and the false result makes RunTransaction roll back. With three
// changes and a failure on the second, the third is not tried and the first is undone.
bool WritePending(Store& aStore)
{
    for (const auto& [name, entry] : aStore.pending)
    {
        if (!WriteEntry(aStore, name, entry))
        {
            return false;
        }
    }
    return true;
}

} // namespace

void EncryptedStore::Open(const std::filesystem::path& aFolder)
{
    OpenIn(aFolder);
}

void EncryptedStore::Close()
{
    g_store = Store();
}

void EncryptedStore::SetKey(std::string_view aKey)
{
    // When derivation fails this leaves no cipher at all, even if one was set before: GetString
    // then gives defaults and SetString ignores its text until a later SetKey succeeds.
    g_cipher = EntryCipher::FromKey(aKey);
}

std::string EncryptedStore::GetString(std::string_view aName, std::string_view aDefault)
{
    Store& store = Opened();
    const std::optional<Bytes> entry = CurrentEntry(store, aName);
    // Tested before the key, so an absent entry gives the default without a warning about the
    // missing key.
    if (!entry)
    {
        return std::string(aDefault);
    }
    if (!g_cipher)
    {
        Log::Warning("EncryptedStore: no key is set; entry '" + std::string(aName) + "' reads as missing");
        return std::string(aDefault);
    }
    // Pending entries are sealed bytes as well: one set under key A and read after SetKey with key
    // B fails here with OtherKey.
    EntryCipher::Opened opened = g_cipher->Open(aName, *entry);
    if (opened.failure == EntryCipher::Failure::None)
    {
        return std::move(opened.text);
    }
    // Checking the set first keeps repeated reads of the same bad entry from writing to the
    // database each time.
    if (!store.reported.contains(aName))
    {
        ReportUnreadable(store, aName, opened.failure, KeepAside(*store.database, aName, opened.failure, *entry));
    }
    return std::string(aDefault);
}

bool EncryptedStore::HasKey(std::string_view aName)
{
    return CurrentEntry(Opened(), aName).has_value();
}

void EncryptedStore::SetString(std::string_view aName, std::string_view aText)
{
    Store& store = Opened();
    if (!g_cipher)
    {
        Log::Warning("EncryptedStore: no key is set; entry '" + std::string(aName) + "' is not written");
        return;
    }
    // If sealing fails, the earlier pending or saved value stays in force.
    if (std::optional<Bytes> entry = g_cipher->Seal(aName, aText))
    {
        store.pending.insert_or_assign(std::string(aName), std::move(entry));
        // Forgetting the old report lets the new entry have a warning of its own if it proves
        // unreadable later.
        store.reported.erase(std::string(aName));
    }
}

void EncryptedStore::DeleteKey(std::string_view aName)
{
    Store& store = Opened();
    // Stores an explicit nothing; merely erasing the name from the map would bring the saved entry
    // back into view.
    store.pending.insert_or_assign(std::string(aName), std::nullopt);
    store.reported.erase(std::string(aName));
}

std::string EncryptedStore::StorageProblem()
{
    return Opened().database->Problem();
}

bool EncryptedStore::Save()
{
    Store& store = Opened();
    // Comes before the test for an empty map, so a store that cannot be written returns false even
    // with nothing to save, but a failure is recorded only when changes are waiting.
    if (!store.database->CanStore())
    {
        if (!store.pending.empty())
        {
            SaveRecord::Failed(SaveRecord::Store::Encrypted, store.database->Cause());
        }
        return false;
    }
    if (store.pending.empty())
    {
        return true;
    }
    if (std::optional<std::string> failure = store.database->RunTransaction([] { return WritePending(g_store); }))
    {
        Log::Error("EncryptedStore: save failed (" + *failure + "); the changes stay pending for the next save");
        SaveRecord::Failed(SaveRecord::Store::Encrypted, *failure);
        return false;
    }
    // Cleared only after the commit, since until then the map holds the only copy of the new
    // bytes.
    store.pending.clear();
    SaveRecord::Saved(SaveRecord::Store::Encrypted);
    return true;
}

} // namespace engine
