#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include "foundation/TqHashtable.h"
#include "foundation/TqNetworkMessage.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tq_GameplayFramework
{

using TqEnumValue = TqShared::TqEnumValue;

// Text that copies by sharing: a message holds its sender's label and field names
// without copying their characters, and keeps them after the sender is gone.
class TqNetworkText
{
public:
    TqNetworkText() = default;
    TqNetworkText(std::string aText);
    TqNetworkText(const char* aText);

    const std::string& Str() const { return m_text ? *m_text : EmptyText(); }
    operator std::string_view() const { return Str(); }
    bool IsEmpty() const { return !m_text || m_text->empty(); }

    friend bool operator==(const TqNetworkText& a, std::string_view b) { return a.Str() == b; }
    // Two texts would match the one above both ways round. A template, so that only a text
    // takes it: a plain overload would tie with the one above for a std::string.
    template <std::same_as<TqNetworkText> Text>
    friend bool operator==(const TqNetworkText& a, const Text& b)
    {
        return a.Str() == b.Str();
    }

private:
    static const std::string& EmptyText();

    std::shared_ptr<const std::string> m_text;
};

// One replicated value. Unlike engine::Value it keeps the field's own type (a float stays
// a float, an enumeration keeps its type, a vector stays a vector), which the change
// test and the wire format both depend on. Text is shared, which keeps the value at 24
// bytes and a message's copy of it free of character copies.
using TqNetworkValue = std::variant<bool, std::int32_t, char16_t, std::int64_t, float, double, TqEnumValue,
                                    engine::Vector2, engine::Vector3, engine::Quaternion, TqNetworkText>;

// Text keys to values, in the order they were set; each key occurs once. A table's
// storage goes back to a per-thread stock when the table dies and the next Reserve
// takes it: a recording frees thousands of messages at once, and storage handed back to
// the system cost the next recording's samples a first touch of fresh memory each.
class TqNetworkTable
{
public:
    using Entry = std::pair<TqNetworkText, TqNetworkValue>;

    TqNetworkTable() = default;
    TqNetworkTable(const TqNetworkTable&) = default;
    TqNetworkTable(TqNetworkTable&&) noexcept = default;
    TqNetworkTable& operator=(const TqNetworkTable&) = default;
    TqNetworkTable& operator=(TqNetworkTable&&) noexcept = default;
    ~TqNetworkTable();

    // Replaces the value of a key that is already there.
    void Set(TqNetworkText aKey, TqNetworkValue aValue);
    // For a key the caller knows is not in the table yet: no search.
    void Append(const TqNetworkText& aKey, const TqNetworkValue& aValue) { m_entries.emplace_back(aKey, aValue); }
    // The value of the key, or null.
    const TqNetworkValue* Find(std::string_view aKey) const;
    bool Contains(std::string_view aKey) const { return Find(aKey) != nullptr; }
    std::size_t Count() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    void Reserve(std::size_t aCount);

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

// One replication message (see TqNetworkMessage). Messages are shared (std::shared_ptr)
// between the sender, the replay recording and the listeners, so the recording keeps the
// very object that was sent; the label and the keys are shared with the sender in turn.
class TqNetworkHash : public TqShared::TqNetworkMessage<TqNetworkText, TqNetworkTable>
{
public:
    using TqNetworkMessage::TqNetworkMessage;
};

// A message whose memory block is kept for the next message once its last holder lets
// go (see TqNetworkTable), as the sampling makes them.
std::shared_ptr<TqNetworkHash> MakeRecycledNetworkHash(float aTime, TqNetworkText aLabel, TqNetworkTable aData,
                                                       float aTravelTime, std::int32_t aFrameNumber);

} // namespace Tq_GameplayFramework
