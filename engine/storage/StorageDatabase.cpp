#include "engine/storage/StorageDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>

namespace engine
{

namespace
{

// Another game instance may hold the write lock for the length of its save.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr int MAX_ASIDE_SLOTS = 10000;
constexpr const char* MEMORY_FILE = ":memory:";
constexpr const char* WAL_SUFFIX = "-wal";
constexpr const char* SHM_SUFFIX = "-shm";
constexpr const char* ASIDE_SUFFIX = ".damaged-";

struct Attempt
{
    sqlite3* handle = nullptr;
    int code = SQLITE_OK;
    std::string message;
};

// Runs a pragma and gives its first answer (empty when it answers nothing).
int QueryPragma(sqlite3* aHandle, const char* aSql, std::string& aAnswer)
{
    auto keepFirst = [](void* aTarget, int aColumns, char** aValues, char**) {
        auto* answer = static_cast<std::string*>(aTarget);
        if (answer->empty() && aColumns > 0 && aValues[0] != nullptr)
        {
            *answer = aValues[0];
        }
        return 0;
    };
    return sqlite3_exec(aHandle, aSql, keepFirst, &aAnswer, nullptr);
}

// Write-ahead log so that a process killed mid-save leaves the last commit intact;
// full sync so that a commit the caller was told about is on disk.
int Configure(sqlite3* aHandle)
{
    sqlite3_busy_timeout(aHandle, BUSY_TIMEOUT_MS);
    std::string mode;
    int code = QueryPragma(aHandle, "PRAGMA journal_mode=WAL", mode);
    if (code == SQLITE_OK)
    {
        code = sqlite3_exec(aHandle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    std::string check;
    if (code == SQLITE_OK)
    {
        code = QueryPragma(aHandle, "PRAGMA quick_check", check);
    }
    if (code == SQLITE_OK && check != "ok")
    {
        return SQLITE_CORRUPT;
    }
    return code;
}

Attempt TryOpen(const std::string& aFile)
{
    Attempt attempt;
    attempt.code = sqlite3_open_v2(aFile.c_str(), &attempt.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (attempt.code == SQLITE_OK)
    {
        attempt.code = Configure(attempt.handle);
    }
    if (attempt.code != SQLITE_OK)
    {
        attempt.message = attempt.handle != nullptr ? sqlite3_errmsg(attempt.handle) : sqlite3_errstr(attempt.code);
        if (attempt.code == SQLITE_CORRUPT && attempt.message == sqlite3_errstr(SQLITE_OK))
        {
            attempt.message = "integrity check failed";
        }
        sqlite3_close_v2(attempt.handle);
        attempt.handle = nullptr;
    }
    return attempt;
}

// Failures that mean the file itself is unusable, as opposed to busy or out of resources.
bool IsDamaged(int aCode)
{
    const int primary = aCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
}

std::filesystem::path WithSuffix(const std::filesystem::path& aFile, std::string_view aSuffix)
{
    std::filesystem::path result = aFile;
    result += aSuffix;
    return result;
}

bool IsFree(const std::filesystem::path& aFile)
{
    std::error_code error;
    return std::filesystem::symlink_status(aFile, error).type() == std::filesystem::file_type::not_found;
}

// A name for the damaged file whose log file names are free too: renaming never replaces.
std::filesystem::path FreeAsideName(const std::filesystem::path& aFile)
{
    for (int slot = 1; slot <= MAX_ASIDE_SLOTS; ++slot)
    {
        std::filesystem::path candidate = WithSuffix(aFile, ASIDE_SUFFIX + std::to_string(slot));
        if (IsFree(candidate) && IsFree(WithSuffix(candidate, WAL_SUFFIX)) && IsFree(WithSuffix(candidate, SHM_SUFFIX)))
        {
            return candidate;
        }
    }
    return {};
}

// Renames the file with its log files (a stale log must never be replayed into the
// fresh file). Returns the new name, or empty when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& aFile)
{
    const std::filesystem::path aside = FreeAsideName(aFile);
    if (aside.empty())
    {
        return {};
    }
    std::error_code error;
    std::filesystem::rename(aFile, aside, error);
    if (error)
    {
        return {};
    }
    for (const char* suffix : {WAL_SUFFIX, SHM_SUFFIX})
    {
        if (!IsFree(WithSuffix(aFile, suffix)))
        {
            std::error_code ignored;
            std::filesystem::rename(WithSuffix(aFile, suffix), WithSuffix(aside, suffix), ignored);
        }
    }
    return aside;
}

sqlite3* OpenInMemory(const std::filesystem::path& aFile, const std::string& aReason)
{
    Log::Error("StorageDatabase: cannot use '" + aFile.string() + "' (" + aReason +
               "); stored values are kept in memory only for this session");
    sqlite3* handle = nullptr;
    sqlite3_open_v2(MEMORY_FILE, &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return handle;
}

sqlite3* OpenFresh(const std::filesystem::path& aFile, const std::string& aReason)
{
    const std::filesystem::path aside = MoveAside(aFile);
    if (aside.empty())
    {
        return OpenInMemory(aFile, aReason + ", and it could not be moved aside");
    }
    Attempt fresh = TryOpen(aFile.string());
    if (fresh.handle == nullptr)
    {
        return OpenInMemory(aFile, aReason + "; moved it to '" + aside.string() + "', then " + fresh.message);
    }
    Log::Warning("StorageDatabase: '" + aFile.string() + "' is not a usable database (" + aReason + "); moved it to '" +
                 aside.string() + "' and started a fresh store");
    return fresh.handle;
}

} // namespace

std::unique_ptr<StorageDatabase> StorageDatabase::Open(const std::filesystem::path& aFolder)
{
    std::error_code ignored;
    std::filesystem::create_directories(aFolder, ignored);
    const std::filesystem::path file = aFolder / FILE_NAME;
    Attempt attempt = TryOpen(file.string());
    if (attempt.handle != nullptr)
    {
        return std::unique_ptr<StorageDatabase>(new StorageDatabase(attempt.handle));
    }
    sqlite3* handle = IsDamaged(attempt.code) && !IsFree(file) ? OpenFresh(file, attempt.message)
                                                               : OpenInMemory(file, attempt.message);
    return std::unique_ptr<StorageDatabase>(new StorageDatabase(handle));
}

StorageDatabase::StorageDatabase(sqlite3* aHandle)
    : m_handle(aHandle)
{
}

StorageDatabase::~StorageDatabase()
{
    sqlite3_close_v2(m_handle);
}

std::string StorageDatabase::LastError() const
{
    return m_handle != nullptr ? sqlite3_errmsg(m_handle) : sqlite3_errstr(SQLITE_NOMEM);
}

bool StorageDatabase::Execute(const char* aSql)
{
    return sqlite3_exec(m_handle, aSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

StorageStatement StorageDatabase::Prepare(const char* aSql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, aSql, -1, &statement, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return StorageStatement(statement);
}

std::optional<std::string> StorageDatabase::RunTransaction(const std::function<bool()>& aWork)
{
    // Immediate: take the write lock up front, so a busy file fails before any work.
    if (!Execute("BEGIN IMMEDIATE"))
    {
        return LastError();
    }
    if (aWork() && Execute("COMMIT"))
    {
        return std::nullopt;
    }
    std::string failure = LastError();
    Execute("ROLLBACK");
    return failure;
}

} // namespace engine
