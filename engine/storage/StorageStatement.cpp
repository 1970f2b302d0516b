/*
 * Drives a SQLite prepared statement through bind, step and read. A bind reports no error itself;
 * a failure sets a flag that makes Next refuse to step until Reset clears it. Column reads apply
 * to the row Next last returned and hand back copies that outlive the next step. A null handle
 * marks an object that owns no statement.
 */
#include "engine/storage/StorageStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine
{

StorageStatement::StorageStatement(sqlite3_stmt* aStatement)
    : m_statement(aStatement)
{
}

StorageStatement::~StorageStatement()
{
    Finalize();
}

// The source is left with null, so only one object finalizes the handle.
StorageStatement::StorageStatement(StorageStatement&& aOther) noexcept
    : m_statement(std::exchange(aOther.m_statement, nullptr))
    , m_bindFailed(aOther.m_bindFailed)
{
}

StorageStatement& StorageStatement::operator=(StorageStatement&& aOther) noexcept
{
    if (this != &aOther)
    {
        // The handle held so far is released before it is overwritten; without the self check a
        // self-move would destroy its own statement.
        Finalize();
        m_statement = std::exchange(aOther.m_statement, nullptr);
        m_bindFailed = aOther.m_bindFailed;
    }
    return *this;
}

StorageStatement::ColumnKind StorageStatement::Kind(int aColumn) const
{
    switch (sqlite3_column_type(m_statement, aColumn))
    {
        case SQLITE_INTEGER:
            return ColumnKind::Integer;
        case SQLITE_FLOAT:
            return ColumnKind::Float;
        case SQLITE_TEXT:
            return ColumnKind::Text;
        case SQLITE_BLOB:
            return ColumnKind::Blob;
        default:
            return ColumnKind::Null;
    }
}

std::int64_t StorageStatement::Int(int aColumn) const
{
    return sqlite3_column_int64(m_statement, aColumn);
}

double StorageStatement::Float(int aColumn) const
{
    return sqlite3_column_double(m_statement, aColumn);
}

std::string StorageStatement::Text(int aColumn) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, aColumn));
    if (text == nullptr)
    {
        return {};
    }
    // The size is asked after the text call, which may convert the value and change its length.
    // Passing it keeps text after an embedded zero byte.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, aColumn)));
}

std::vector<std::uint8_t> StorageStatement::Blob(int aColumn) const
{
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, aColumn));
    // SQLite gives a null pointer for a zero-length blob as well as for SQL NULL, so both read as
    // empty.
    if (bytes == nullptr)
    {
        return {};
    }
    return std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(m_statement, aColumn));
}

void StorageStatement::BindText(int aIndex, std::string_view aText)
{
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    const char* text = aText.data() != nullptr ? aText.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so callers may pass
    // temporaries. The |= keeps an earlier failure when a later bind succeeds.
    m_bindFailed |=
        sqlite3_bind_text64(m_statement, aIndex, text, aText.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK;
}

void StorageStatement::BindInt(int aIndex, std::int64_t aValue)
{
    m_bindFailed |= sqlite3_bind_int64(m_statement, aIndex, aValue) != SQLITE_OK;
}

void StorageStatement::BindBlob(int aIndex, std::span<const std::uint8_t> aBytes)
{
    // An empty span may hold a null pointer, which would bind SQL NULL; a zeroblob of length 0
    // stays an empty blob.
    const int result = aBytes.empty()
                           ? sqlite3_bind_zeroblob(m_statement, aIndex, 0)
                           : sqlite3_bind_blob64(m_statement, aIndex, aBytes.data(), aBytes.size(), SQLITE_TRANSIENT);
    m_bindFailed |= result != SQLITE_OK;
}

StorageStatement::Step StorageStatement::Next()
{
    if (m_statement == nullptr || m_bindFailed)
    {
        return Step::Failed;
    }
    switch (sqlite3_step(m_statement))
    {
        case SQLITE_ROW:
            return Step::Row;
        case SQLITE_DONE:
            return Step::Done;
        default:
            return Step::Failed;
    }
}

bool StorageStatement::Run()
{
    // The outcome is taken before the reset. A statement that yields a row counts as not done and
    // gives false.
    const bool done = Next() == Step::Done;
    Reset();
    return done;
}

void StorageStatement::Reset()
{
    if (m_statement == nullptr)
    {
        return;
    }
    sqlite3_reset(m_statement);
    // sqlite3_reset alone keeps the old parameters, which would leak into the next run.
    sqlite3_clear_bindings(m_statement);
    m_bindFailed = false;
}

void StorageStatement::Finalize()
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

} // namespace engine
