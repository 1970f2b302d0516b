#pragma once

#include "engine/storage/StorageStatement.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine
{

// The connection to the store file `settings.db` shared by the stored settings and the
// encrypted store (each keeps its own connection and its own table). The file runs with
// a write-ahead log and full sync, so a process killed at any moment leaves the last
// commit intact. Opening never fails: a file that is not a database or fails the quick
// integrity check is moved aside (never deleted) and replaced by a fresh one. A file that
// cannot be written (a read-only folder) is opened read-only: its values are read and
// nothing is saved. When no file can be used at all (not a folder, an unsupported format)
// the store lives in memory for the session and the file is left as it is. Either way the
// problem is logged once per file and process, and writes fail. A missing file is built
// whole under a name of its own and synced once before it takes the store's name, and its
// first commit waits on no sync of its own (it had nothing to lose; the next commit's sync
// takes it to the disk too). The stores of one folder share one connection. Main thread
// only.
class StorageDatabase
{
public:
    static constexpr const char* FILE_NAME = "settings.db";
    // The stores' tables: a new file is made with all of them at once.
    static constexpr const char* SETTINGS_TABLE =
        "CREATE TABLE IF NOT EXISTS stored_settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
    static constexpr const char* ENTRIES_TABLE =
        "CREATE TABLE IF NOT EXISTS encrypted_entries(name TEXT PRIMARY KEY NOT NULL, data BLOB NOT NULL)";
    static constexpr const char* UNREADABLE_TABLE = "CREATE TABLE IF NOT EXISTS encrypted_unreadable("
                                                    "id INTEGER PRIMARY KEY, name TEXT NOT NULL, reason TEXT NOT NULL, "
                                                    "data BLOB NOT NULL)";

    // Opens (or creates) the store file in aFolder, creating the folder when missing; the
    // connection already open to that file when there is one.
    static std::shared_ptr<StorageDatabase> Open(const std::filesystem::path& aFolder);
    ~StorageDatabase();
    StorageDatabase(const StorageDatabase&) = delete;
    StorageDatabase& operator=(const StorageDatabase&) = delete;

    // The message of the last failed call on this connection.
    std::string LastError() const;
    // False when nothing written here can reach the file (read-only or in memory).
    bool CanStore() const { return m_problem.empty(); }
    // Why the file cannot be stored to, as logged at open; empty when it can.
    const std::string& Problem() const { return m_problem; }
    // The problem's first part: what is wrong with the file, without what follows from it.
    const std::string& Cause() const { return m_cause; }

    // For fixed SQL text only (schema); values always go through Prepare and a bind.
    bool Execute(const char* aSql);
    // An invalid statement (whose steps fail) when the SQL cannot be prepared.
    StorageStatement Prepare(const char* aSql);
    // Runs aWork in one write transaction, committed when aWork returns true. Returns the
    // failure's message (the problem, when the file cannot be stored to), or nothing once
    // committed.
    std::optional<std::string> RunTransaction(const std::function<bool()>& aWork);

private:
    StorageDatabase(sqlite3* aHandle, std::string aProblem, std::string aCause);
    static std::shared_ptr<StorageDatabase> OpenFile(const std::filesystem::path& aFolder,
                                                     const std::filesystem::path& aFile);

    sqlite3* m_handle;
    std::string m_problem;
    std::string m_cause;
    // The file's entry among the open connections.
    std::string m_key;
    // Set on a file this process made, until its first commit.
    bool m_firstCommitUnsynced = false;
};

} // namespace engine
