/*
 * Keeps settings in memory and writes the changed ones to a SQLite table in one transaction. The
 * first use, or an explicit open, loads the decodable rows into a map that answers the reads.
 * Setters and deletes touch only that map and a record of what changed. Save turns the record into
 * SQL and clears it only once the commit succeeds, so a failed save can be repeated. All of this
 * state sits in one global object, and a null database pointer in it means nothing is open yet.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/SaveRecord.h"
#include "engine/storage/StorageDatabase.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <variant>

namespace engine
{

namespace
{

// Kind codes are part of the file format: never renumber them.
constexpr std::int64_t KIND_INT = 1;
constexpr std::int64_t KIND_FLOAT = 2;
constexpr std::int64_t KIND_STRING = 3;
// Enough for the shortest round-trip text of any float.
constexpr std::size_t FLOAT_TEXT_SIZE = 32;

constexpr const char* CREATE_TABLE = StorageDatabase::SETTINGS_TABLE;
constexpr const char* SELECT_ALL = "SELECT key, kind, value FROM stored_settings";
// A conflict updates the kind along with the value, so a key that changes from int to text keeps
// one row.
constexpr const char* UPSERT = "INSERT INTO stored_settings(key, kind, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_ONE = "DELETE FROM stored_settings WHERE key = ?1";
constexpr const char* DELETE_EVERY = "DELETE FROM stored_settings";

// Key is ?1 in both UPSERT and DELETE_ONE, which lets WriteChanges bind it the same way for either
// statement.
constexpr int PARAM_KEY = 1;
constexpr int PARAM_KIND = 2;
constexpr int PARAM_VALUE = 3;

// These follow the column order of SELECT_ALL and must change with it.
constexpr int COLUMN_KEY = 0;
constexpr int COLUMN_KIND = 1;
constexpr int COLUMN_VALUE = 2;

using Value = std::variant<int, float, std::string>;

struct Settings
{
    std::shared_ptr<StorageDatabase> database;
    // What reads see: the file's values with every unsaved change applied.
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last save; a key missing from values was deleted.
    std::set<std::string, std::less<>> changed;
    // Set when the next save must empty the table first; changed then holds only keys touched
    // after that clear.
    bool clearAll = false;
};

Settings g_settings;

// Accepts a text only when the whole of it is a number in range. "12" gives 12; "12x" stops at the
// x and is refused, as are an empty text and, for int, "3000000000".
template <typename Number>
std::optional<Number> ParseNumber(const std::string& aText)
{
    Number number{};
    const char* end = aText.data() + aText.size();
    const std::from_chars_result result = std::from_chars(aText.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end)
    {
        return std::nullopt;
    }
    return number;
}

std::optional<Value> DecodeInt(const StorageStatement& aRow)
{
    if (aRow.Kind(COLUMN_VALUE) == StorageStatement::ColumnKind::Text)
    {
        return ParseNumber<int>(aRow.Text(COLUMN_VALUE));
    }
    // SQLite integers have 64 bits, so a stored 3000000000 is refused here instead of being cut
    // down to an int.
    const std::int64_t number = aRow.Int(COLUMN_VALUE);
    if (aRow.Kind(COLUMN_VALUE) != StorageStatement::ColumnKind::Integer || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
    {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Takes the text form that BindValue writes, and plain SQL numbers too.
std::optional<Value> DecodeFloat(const StorageStatement& aRow)
{
    const StorageStatement::ColumnKind kind = aRow.Kind(COLUMN_VALUE);
    if (kind == StorageStatement::ColumnKind::Text)
    {
        return ParseNumber<float>(aRow.Text(COLUMN_VALUE));
    }
    if (kind != StorageStatement::ColumnKind::Integer && kind != StorageStatement::ColumnKind::Float)
    {
        return std::nullopt;
    }
    const double number = aRow.Float(COLUMN_VALUE);
    // A finite double such as 1e39 does not fit a float and is refused, while an infinity converts
    // as it is and passes.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
    {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<Value> Decode(const StorageStatement& aRow)
{
    switch (aRow.Int(COLUMN_KIND))
    {
        case KIND_INT:
            return DecodeInt(aRow);
        case KIND_FLOAT:
            return DecodeFloat(aRow);
        case KIND_STRING:
            // No check of the column's own type: a stored integer 5 reads as "5", and SQL NULL as
            // an empty text.
            return aRow.Text(COLUMN_VALUE);
        default:
            return std::nullopt;
    }
}

std::string KindName(std::int64_t aKind)
{
    switch (aKind)
    {
        case KIND_INT:
            return "int";
        case KIND_FLOAT:
            return "float";
        case KIND_STRING:
            return "text";
        default:
            return "kind " + std::to_string(aKind);
    }
}

// Rows that do not decode are skipped without being marked as changed, so they stay in the file
// until their key is set or deleted, or everything is cleared, and that is saved. If reading fails
// midway, the rows already read are kept.
void LoadValues(Settings& aSettings)
{
    StorageStatement select = aSettings.database->Prepare(SELECT_ALL);
    StorageStatement::Step step = select.Next();
    for (; step == StorageStatement::Step::Row; step = select.Next())
    {
        std::string key = select.Text(COLUMN_KEY);
        if (std::optional<Value> value = Decode(select))
        {
            aSettings.values.emplace(std::move(key), std::move(*value));
            continue;
        }
        Log::Warning("StoredSettings: key '" + key + "' holds no valid " + KindName(select.Int(COLUMN_KIND)) +
                     " value; reads give the default");
    }
    // A file that cannot be stored to was reported when it was opened.
    if (step == StorageStatement::Step::Failed && aSettings.database->CanStore())
    {
        Log::Error("StoredSettings: cannot read the stored values (" + aSettings.database->LastError() +
                   "); reads give their defaults");
    }
}

void OpenIn(const std::filesystem::path& aFolder)
{
    // Dropping the old state first releases its hold on the previous connection before the next
    // one is opened.
    g_settings = Settings();
    g_settings.database = StorageDatabase::Open(aFolder);
    // The table has to exist before LoadValues prepares its select. A failure is logged only for a
    // file that can be stored to, as the other case was reported at open.
    if (!g_settings.database->Execute(CREATE_TABLE) && g_settings.database->CanStore())
    {
        Log::Error("StoredSettings: cannot create the settings table (" + g_settings.database->LastError() + ")");
    }
    LoadValues(g_settings);
}

Settings& Opened()
{
    if (!g_settings.database)
    {
        OpenIn(DataPaths::DataFolder());
    }
    return g_settings;
}

// The pointer leads into the map and is good only until that entry is erased or the settings are
// reopened or closed.
const Value* Find(std::string_view aKey)
{
    Settings& settings = Opened();
    const auto found = settings.values.find(aKey);
    return found != settings.values.end() ? &found->second : nullptr;
}

template <typename Kind, typename Default>
Kind Read(std::string_view aKey, Default aDefault)
{
    const Value* value = Find(aKey);
    // The kind must match exactly: an int 5 read as a float gives the default, not 5.0.
    const Kind* typed = value != nullptr ? std::get_if<Kind>(value) : nullptr;
    return typed != nullptr ? *typed : Kind(aDefault);
}

void Store(std::string_view aKey, Value aValue)
{
    Settings& settings = Opened();
    settings.values.insert_or_assign(std::string(aKey), std::move(aValue));
    // Marked even when the new value equals the old one, so the next save writes it again.
    settings.changed.emplace(aKey);
}

// Writes the shortest text that ParseNumber turns back into the same float, so 0.1f becomes "0.1".
// to_chars adds no terminating zero, hence the explicit end.
std::string FloatText(float aValue)
{
    char text[FLOAT_TEXT_SIZE];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, aValue);
    return std::string(text, result.ptr);
}

void BindValue(StorageStatement& aUpsert, const Value& aValue)
{
    if (const int* number = std::get_if<int>(&aValue))
    {
        aUpsert.BindInt(PARAM_KIND, KIND_INT);
        aUpsert.BindInt(PARAM_VALUE, *number);
    }
    else if (const float* real = std::get_if<float>(&aValue))
    {
        // Text keeps every float exactly, infinities and NaN included.
        aUpsert.BindInt(PARAM_KIND, KIND_FLOAT);
        // The value column has no declared type, so SQLite stores this text as bound instead of
        // converting it to a number.
        aUpsert.BindText(PARAM_VALUE, FloatText(*real));
    }
    else
    {
        aUpsert.BindInt(PARAM_KIND, KIND_STRING);
        aUpsert.BindText(PARAM_VALUE, std::get<std::string>(aValue));
    }
}

// Runs inside the transaction opened by Save; returning false keeps it from being committed. The
// clear must come before the upserts: after DeleteAll and SetInt("a", 1), the table is emptied and
// then gets "a" alone.
bool WriteChanges(Settings& aSettings)
{
    if (aSettings.clearAll && !aSettings.database->Execute(DELETE_EVERY))
    {
        return false;
    }
    StorageStatement upsert = aSettings.database->Prepare(UPSERT);
    StorageStatement remove = aSettings.database->Prepare(DELETE_ONE);
    for (const std::string& key : aSettings.changed)
    {
        const auto found = aSettings.values.find(key);
        // A changed key still in values is written, one no longer there is deleted. After
        // SetInt("a", 1) and DeleteKey("b"), "a" goes to upsert and "b" to remove. Deleting a row
        // that does not exist still succeeds.
        StorageStatement& statement = found != aSettings.values.end() ? upsert : remove;
        statement.BindText(PARAM_KEY, key);
        if (found != aSettings.values.end())
        {
            BindValue(statement, found->second);
        }
        if (!statement.Run())
        {
            return false;
        }
    }
    return true;
}

} // namespace

void StoredSettings::Open(const std::filesystem::path& aFolder)
{
    OpenIn(aFolder);
}

void StoredSettings::Close()
{
    g_settings = Settings();
}

int StoredSettings::GetInt(std::string_view aKey, int aDefault)
{
    return Read<int>(aKey, aDefault);
}

float StoredSettings::GetFloat(std::string_view aKey, float aDefault)
{
    return Read<float>(aKey, aDefault);
}

std::string StoredSettings::GetString(std::string_view aKey, std::string_view aDefault)
{
    return Read<std::string>(aKey, aDefault);
}

// True for a key of any kind, so a typed read of it can still give the default.
bool StoredSettings::HasKey(std::string_view aKey)
{
    return Find(aKey) != nullptr;
}

void StoredSettings::SetInt(std::string_view aKey, int aValue)
{
    Store(aKey, aValue);
}

void StoredSettings::SetFloat(std::string_view aKey, float aValue)
{
    Store(aKey, aValue);
}

void StoredSettings::SetString(std::string_view aKey, std::string_view aValue)
{
    Store(aKey, std::string(aValue));
}

void StoredSettings::DeleteKey(std::string_view aKey)
{
    Settings& settings = Opened();
    // Recorded even when no read sees the key: a row that could not be read goes too.
    const auto found = settings.values.find(aKey);
    if (found != settings.values.end())
    {
        settings.values.erase(found);
    }
    settings.changed.emplace(aKey);
}

void StoredSettings::DeleteAll()
{
    Settings& settings = Opened();
    settings.values.clear();
    // Earlier changes are covered by the clear; keeping them would only add needless deletes.
    settings.changed.clear();
    settings.clearAll = true;
}

std::string StoredSettings::StorageProblem()
{
    return Opened().database->Problem();
}

bool StoredSettings::Save()
{
    Settings& settings = Opened();
    const bool hasChanges = settings.clearAll || !settings.changed.empty();
    // Checked before the early success below, so a store that cannot be written gives false even
    // with nothing to save. The failure is recorded only when changes are waiting.
    if (!settings.database->CanStore())
    {
        if (hasChanges)
        {
            SaveRecord::Failed(SaveRecord::Store::Settings, settings.database->Cause());
        }
        return false;
    }
    if (!hasChanges)
    {
        return true;
    }
    if (std::optional<std::string> failure = settings.database->RunTransaction([] { return WriteChanges(g_settings); }))
    {
        Log::Error("StoredSettings: save failed (" + *failure + "); the changes stay pending for the next save");
        SaveRecord::Failed(SaveRecord::Store::Settings, *failure);
        return false;
    }
    // Reached only after the commit; clearing any earlier would lose the changes of a failed save.
    settings.changed.clear();
    settings.clearAll = false;
    SaveRecord::Saved(SaveRecord::Store::Settings);
    return true;
}

} // namespace engine
