/*
 * Holds a 64-bit number as a pair, the key and the value XORed with it, and moves that pair to and
 * from text. Construction and SetData mask, and Data() applies the same XOR to unmask. The text
 * carries the pair as stored, so reading it back needs no masking step.
 */
#include "foundation/TqSecuredLong.h"

#include "engine/reflection/ClassBuilder.h"

#include "foundation/SecuredKey.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace TqShared
{

namespace
{

constexpr std::int32_t MIN_KEY = 1;
constexpr char SEPARATOR = ',';

constexpr std::string_view WHITESPACE = " \t\r\n";

// A signed decimal, surrounding whitespace allowed as the number parser of the stored
// format's origin allows it.
std::optional<std::int64_t> ParseWhole(std::string_view aText)
{
    // from_chars skips no whitespace itself, so the ends are trimmed first; text that is empty or
    // all whitespace has no value.
    const std::size_t first = aText.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos)
    {
        return std::nullopt;
    }
    aText = aText.substr(first, aText.find_last_not_of(WHITESPACE) - first + 1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    // Both checks are needed: the error covers non-numbers and values outside 64 bits, the end
    // pointer covers trailing characters, as in "12x".
    if (error != std::errc() || end != aText.data() + aText.size())
    {
        return std::nullopt;
    }
    return value;
}

} // namespace

const engine::ClassInfo& TqSecuredLong::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqSecuredLong>("Tq_GameplayFramework.Support.TqSecuredLong")
            .SerializeField("_data", &TqSecuredLong::_data)
            .SerializeField("_key", &TqSecuredLong::_key)
            .Build();
    return info;
}

TqSecuredLong::TqSecuredLong(std::int64_t initData, std::int64_t initKey)
    : _key(initKey != 0 ? initKey : SecuredKey::Draw(MIN_KEY))
{
    // Set in the body because _data is declared before _key, so its initializer would run before
    // the key exists. With value 5 and key 3 this stores 6, and 6 ^ 3 gives 5 again.
    _data = initData ^ _key;
}

void TqSecuredLong::SetData(std::int64_t aValue)
{
    // A key of 0 would store the value unmasked, so one is drawn first; a key already present is
    // kept.
    if (_key == 0)
    {
        _key = SecuredKey::Draw(MIN_KEY);
    }
    _data = aValue ^ _key;
}

TqSecuredLong operator+(const TqSecuredLong& a, const TqSecuredLong& b)
{
    // Signed overflow is undefined in C++, so the addition is done unsigned, where it wraps.
    const auto sum = static_cast<std::uint64_t>(a.Data()) + static_cast<std::uint64_t>(b.Data());
    return TqSecuredLong(static_cast<std::int64_t>(sum));
}

std::string TqSecuredLong::WriteXmlText() const
{
    return std::to_string(_key) + SEPARATOR + std::to_string(_data);
}

bool TqSecuredLong::ReadXmlText(const std::string& aText)
{
    const std::string_view text(aText);
    const std::size_t comma = text.find(SEPARATOR);
    if (comma == std::string_view::npos)
    {
        return false;
    }
    // The split is at the first comma, so a second one lands in the data part and fails to parse.
    // Both halves are parsed before either field is assigned, which keeps the old pair intact on
    // failure.
    const std::optional<std::int64_t> key = ParseWhole(text.substr(0, comma));
    const std::optional<std::int64_t> data = ParseWhole(text.substr(comma + 1));
    if (!key || !data)
    {
        return false;
    }
    _key = *key;
    _data = *data;
    return true;
}

} // namespace TqShared
