#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace engine
{

// One prepared statement of a StorageDatabase, finalised with the object. Values reach
// SQL only as bound parameters, so player-chosen names can never change a query.
class StorageStatement
{
public:
    enum class Step
    {
        Row,
        Done,
        Failed,
    };

    enum class ColumnKind
    {
        Integer,
        Float,
        Text,
        Blob,
        Null,
    };

    explicit StorageStatement(sqlite3_stmt* aStatement = nullptr);
    ~StorageStatement();
    StorageStatement(StorageStatement&& aOther) noexcept;
    StorageStatement& operator=(StorageStatement&& aOther) noexcept;
    StorageStatement(const StorageStatement&) = delete;
    StorageStatement& operator=(const StorageStatement&) = delete;

    // Columns count from 0.
    ColumnKind Kind(int aColumn) const;
    std::int64_t Int(int aColumn) const;
    double Float(int aColumn) const;
    std::string Text(int aColumn) const;
    std::vector<std::uint8_t> Blob(int aColumn) const;

    // Parameters count from 1, as SQLite numbers them. A failed bind makes the next step fail.
    void BindText(int aIndex, std::string_view aText);
    void BindInt(int aIndex, std::int64_t aValue);
    void BindBlob(int aIndex, std::span<const std::uint8_t> aBytes);
    // Failures leave their message on the database (StorageDatabase::LastError).
    Step Next();
    // Runs a statement that returns no rows, then makes it ready for new parameters.
    bool Run();
    // Makes the statement ready to run again and ends any read it still holds open.
    void Reset();

private:
    void Finalize();

    sqlite3_stmt* m_statement;
    bool m_bindFailed = false;
};

} // namespace engine
