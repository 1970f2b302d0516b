/*
 * Gives storage tests direct SQL access to the store file, past the classes they test, and reports
 * a failed open or a statement that will not prepare as a test failure. Reads share one private
 * helper that prepares, binds, steps once and finalizes, while a callback picks the column type.
 * The connection lasts as long as the object, so a temporary opens, works and closes within one
 * statement.
 */
#pragma once

#include "engine/storage/StorageDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A second, plain connection to the store file, for tests that look at or damage what the
// store wrote. Statements take the entry name as parameter 1 where they need one.
class RawStoreFile
{
public:
    explicit RawStoreFile(const std::filesystem::path& aFolder)
    {
        const std::string file = (aFolder / engine::StorageDatabase::FILE_NAME).string();
        // Without the create flag a missing file is an error; otherwise SQLite would make an empty
        // database and hide that the store wrote nothing.
        if (sqlite3_open_v2(file.c_str(), &m_handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << "cannot open " << file;
        }
    }
    // Runs after a failed open too: SQLite usually hands out a handle even then, and closing null
    // does nothing.
    ~RawStoreFile() { sqlite3_close_v2(m_handle); }
    // A copy would close the same handle twice.
    RawStoreFile(const RawStoreFile&) = delete;
    RawStoreFile& operator=(const RawStoreFile&) = delete;

    void Execute(const std::string& aSql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_handle, aSql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        {
            ADD_FAILURE() << aSql << ": " << (error != nullptr ? error : "?");
        }
        sqlite3_free(error);
    }

    std::int64_t Count(const std::string& aTable)
    {
        // A table name cannot be a bound parameter, so it is joined into the SQL.
        return First(("SELECT COUNT(*) FROM " + aTable).c_str(), "",
                     [](sqlite3_stmt* aRow) { return sqlite3_column_int64(aRow, 0); });
    }

    // The first column of the first row, as bytes (empty when there is no row).
    std::vector<std::uint8_t> Blob(const char* aSql, const std::string& aName = "")
    {
        return First(aSql, aName, [](sqlite3_stmt* aRow) {
            // The bytes are copied because SQLite's pointer dies with the statement. A zero-length
            // blob gives null and size 0, which makes an empty vector.
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(aRow, 0));
            return std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(aRow, 0));
        });
    }

    std::vector<std::uint8_t> Entry(const std::string& aName)
    {
        return Blob("SELECT data FROM encrypted_entries WHERE name = ?1", aName);
    }

    void SetEntry(const std::string& aName, const std::vector<std::uint8_t>& aData)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_handle, "UPDATE encrypted_entries SET data = ?2 WHERE name = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, aName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement, 2, aData.data(), static_cast<int>(aData.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        // An UPDATE of an unknown name succeeds with 0 rows, so the count is what catches a
        // mistyped entry.
        EXPECT_EQ(sqlite3_changes(m_handle), 1);
        sqlite3_finalize(statement);
    }

private:
    // The result type is the callback's. The null in decltype is never evaluated, so the callback
    // only ever sees a real row; without one the result stays 0 or empty.
    template <typename Read>
    auto First(const char* aSql, const std::string& aName, Read aRead) -> decltype(aRead(nullptr))
    {
        decltype(aRead(nullptr)) value{};
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_handle, aSql, -1, &statement, nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << aSql << ": " << sqlite3_errmsg(m_handle);
            return value;
        }
        if (sqlite3_bind_parameter_count(statement) > 0)
        {
            sqlite3_bind_text(statement, 1, aName.c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement) == SQLITE_ROW)
        {
            value = aRead(statement);
        }
        sqlite3_finalize(statement);
        return value;
    }

    sqlite3* m_handle = nullptr;
};
