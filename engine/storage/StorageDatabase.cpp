#include "engine/storage/StorageDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <unistd.h>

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
constexpr const char* JOURNAL_SUFFIX = "-journal";
constexpr const char* BUILD_SUFFIX = ".new-";

struct Attempt
{
    sqlite3* handle = nullptr;
    int code = SQLITE_OK;
    std::string message;
};

enum class Access
{
    ReadWrite,
    ReadOnly,
    // Read-only without locks or the write-ahead log: for a folder where not even the
    // shared-memory file can be made.
    Immutable,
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
// full sync so that a commit the caller was told about is on disk. A read-only file only
// gets the integrity check.
int Configure(sqlite3* aHandle, Access aAccess)
{
    sqlite3_busy_timeout(aHandle, BUSY_TIMEOUT_MS);
    int code = SQLITE_OK;
    if (aAccess == Access::ReadWrite)
    {
        std::string mode;
        code = QueryPragma(aHandle, "PRAGMA journal_mode=WAL", mode);
        if (code == SQLITE_OK)
        {
            code = sqlite3_exec(aHandle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        }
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

// The file as an SQLite URI, so that read-only opens can take their parameters.
std::string FileUri(const std::string& aFile, Access aAccess)
{
    std::string uri = "file:";
    for (const char c : aFile)
    {
        if (c == '%' || c == '?' || c == '#')
        {
            constexpr const char* HEX = "0123456789abcdef";
            uri += '%';
            uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += HEX[static_cast<unsigned char>(c) & 0xf];
        }
        else
        {
            uri += c;
        }
    }
    return uri + (aAccess == Access::Immutable ? "?immutable=1" : "?mode=ro");
}

Attempt TryOpen(const std::string& aFile, Access aAccess = Access::ReadWrite)
{
    Attempt attempt;
    if (aAccess == Access::ReadWrite)
    {
        attempt.code =
            sqlite3_open_v2(aFile.c_str(), &attempt.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    else
    {
        attempt.code = sqlite3_open_v2(FileUri(aFile, aAccess).c_str(), &attempt.handle,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (attempt.code == SQLITE_OK)
    {
        attempt.code = Configure(attempt.handle, aAccess);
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

struct Opened
{
    sqlite3* handle = nullptr;
    // Why nothing can be stored; empty for a writable file.
    std::string problem;
    // Its first part: what is wrong, without what follows from it.
    std::string cause;
};

// Each unusable file is reported once per process, however many stores open it.
void ReportOnce(const std::filesystem::path& aFile, const std::string& aProblem)
{
    static std::set<std::string> reported;
    if (reported.insert(aFile.string()).second)
    {
        Log::Error("StorageDatabase: " + aProblem);
    }
}

Opened InMemory(const std::filesystem::path& aFile, const std::string& aReason)
{
    Opened opened;
    opened.cause = "cannot use '" + aFile.string() + "' (" + aReason + ")";
    opened.problem = opened.cause + "; it is left as it is, and nothing is read from it or saved this session";
    sqlite3_open_v2(MEMORY_FILE, &opened.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return opened;
}

// A file that cannot be written is still read, so the player keeps seeing what was saved.
Opened ReadOnlyOrInMemory(const std::filesystem::path& aFile, const std::string& aReason)
{
    for (const Access access : {Access::ReadOnly, Access::Immutable})
    {
        const Attempt attempt = TryOpen(aFile.string(), access);
        if (attempt.handle != nullptr)
        {
            const std::string cause = "'" + aFile.string() + "' cannot be written (" + aReason + ")";
            return {attempt.handle, cause + "; its stored values are read, but nothing is saved this session", cause};
        }
    }
    return InMemory(aFile, aReason);
}

Opened OpenFresh(const std::filesystem::path& aFile, const std::string& aReason)
{
    const std::filesystem::path aside = MoveAside(aFile);
    if (aside.empty())
    {
        return ReadOnlyOrInMemory(aFile, aReason + ", and it could not be moved aside");
    }
    Attempt fresh = TryOpen(aFile.string());
    if (fresh.handle == nullptr)
    {
        return InMemory(aFile, aReason + "; moved it to '" + aside.string() + "', then " + fresh.message);
    }
    Log::Warning("StorageDatabase: '" + aFile.string() + "' is not a usable database (" + aReason + "); moved it to '" +
                 aside.string() + "' and started a fresh store");
    return {fresh.handle, {}, {}};
}

bool IsRegularFile(const std::filesystem::path& aFile)
{
    std::error_code error;
    return std::filesystem::is_regular_file(aFile, error);
}

bool SyncPath(const std::filesystem::path& aPath, int aFlags)
{
    const int descriptor = ::open(aPath.c_str(), aFlags | O_CLOEXEC);
    if (descriptor < 0)
    {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

void RemoveBuild(const std::filesystem::path& aBuild)
{
    for (const char* suffix : {"", JOURNAL_SUFFIX, WAL_SUFFIX, SHM_SUFFIX})
    {
        std::error_code ignored;
        std::filesystem::remove(WithSuffix(aBuild, suffix), ignored);
    }
}

// A missing store file is built without syncs under a name of this process, with every
// store's table and the write-ahead log on, synced once and linked in under the store's
// name (never over a file another instance linked first): a kill leaves no store file or a
// whole empty one. The folder is not synced here: SQLite syncs the folder on a log's first
// sync, so the link is on disk before any commit is. True when this process linked it; on
// any failure the plain open creates the file.
bool CreateMissing(const std::filesystem::path& aFile)
{
    const std::filesystem::path build = WithSuffix(aFile, BUILD_SUFFIX + std::to_string(::getpid()));
    RemoveBuild(build);
    sqlite3* handle = nullptr;
    bool built =
        sqlite3_open_v2(build.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(handle, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::string mode;
    built = built && QueryPragma(handle, "PRAGMA journal_mode=WAL", mode) == SQLITE_OK && mode == "wal";
    for (const char* table :
         {StorageDatabase::SETTINGS_TABLE, StorageDatabase::ENTRIES_TABLE, StorageDatabase::UNREADABLE_TABLE})
    {
        built = built && sqlite3_exec(handle, table, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Closing moves the log into the file and removes it.
    built = sqlite3_close_v2(handle) == SQLITE_OK && built;
    const bool linked = built && IsFree(WithSuffix(build, WAL_SUFFIX)) && SyncPath(build, O_RDONLY) &&
                        ::link(build.c_str(), aFile.c_str()) == 0;
    RemoveBuild(build);
    return linked;
}

// The connections open in this process, by file, so that every store of a folder writes
// through one connection and one log handle. Never destroyed: stores close at exit.
std::map<std::string, std::weak_ptr<StorageDatabase>>& OpenConnections()
{
    static auto* open = new std::map<std::string, std::weak_ptr<StorageDatabase>>();
    return *open;
}

} // namespace

std::shared_ptr<StorageDatabase> StorageDatabase::Open(const std::filesystem::path& aFolder)
{
    const std::filesystem::path file = aFolder / FILE_NAME;
    std::weak_ptr<StorageDatabase>& known = OpenConnections()[file.lexically_normal().string()];
    std::shared_ptr<StorageDatabase> database = known.lock();
    if (!database)
    {
        database = OpenFile(aFolder, file);
        database->m_key = file.lexically_normal().string();
        known = database;
    }
    return database;
}

std::shared_ptr<StorageDatabase> StorageDatabase::OpenFile(const std::filesystem::path& aFolder,
                                                           const std::filesystem::path& aFile)
{
    std::error_code error;
    std::filesystem::create_directories(aFolder, error);
    if (!std::filesystem::is_directory(aFolder, error))
    {
        const Opened opened = InMemory(aFile, "'" + aFolder.string() + "' is not a folder");
        ReportOnce(aFile, opened.problem);
        return std::shared_ptr<StorageDatabase>(new StorageDatabase(opened.handle, opened.problem, opened.cause));
    }
    // A new aFile holds nothing to lose until its first commit, so that commit waits on no
    // sync of its own: the next commit's sync (or the close's checkpoint) takes it to the
    // disk too. Not over a log left by an earlier aFile, whose restart must be synced.
    const bool staleLog = !IsFree(WithSuffix(aFile, WAL_SUFFIX));
    const bool made = IsFree(aFile) && CreateMissing(aFile) && !staleLog;
    Attempt attempt = TryOpen(aFile.string());
    if (attempt.handle != nullptr)
    {
        std::shared_ptr<StorageDatabase> database(new StorageDatabase(attempt.handle, {}, {}));
        database->m_firstCommitUnsynced = made && database->Execute("PRAGMA synchronous=OFF");
        return database;
    }
    Opened opened;
    if (IsDamaged(attempt.code) && !IsFree(aFile))
    {
        opened = OpenFresh(aFile, attempt.message);
    }
    else if (IsRegularFile(aFile))
    {
        // Read-only, busy, or of a format this build cannot read: never replaced.
        opened = ReadOnlyOrInMemory(aFile, attempt.message);
    }
    else
    {
        opened = InMemory(aFile, attempt.message);
    }
    if (!opened.problem.empty())
    {
        ReportOnce(aFile, opened.problem);
    }
    return std::shared_ptr<StorageDatabase>(new StorageDatabase(opened.handle, opened.problem, opened.cause));
}

StorageDatabase::StorageDatabase(sqlite3* aHandle, std::string aProblem, std::string aCause)
    : m_handle(aHandle)
    , m_problem(std::move(aProblem))
    , m_cause(std::move(aCause))
{
}

StorageDatabase::~StorageDatabase()
{
    OpenConnections().erase(m_key);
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
    if (!CanStore())
    {
        return m_problem;
    }
    // Immediate: take the write lock up front, so a busy file fails before any work.
    if (!Execute("BEGIN IMMEDIATE"))
    {
        return LastError();
    }
    if (aWork() && Execute("COMMIT"))
    {
        if (m_firstCommitUnsynced)
        {
            m_firstCommitUnsynced = !Execute("PRAGMA synchronous=FULL");
        }
        return std::nullopt;
    }
    std::string failure = LastError();
    Execute("ROLLBACK");
    return failure;
}

} // namespace engine
