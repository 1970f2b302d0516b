/*
 * Keeps a fixed table of ten language cultures, a separate invariant culture and one mutable
 * current culture, each a function-local static built on first use. Lookups return references to
 * these statics, so callers never own what they get.
 */
#include "engine/text/Culture.h"

#include "engine/core/Log.h"

#include <array>
#include <utility>

namespace engine
{

namespace
{

constexpr const char* NO_BREAK_SPACE = "\u00A0";

const std::array<Culture, 10>& LanguageCultures()
{
    static const std::array<Culture, 10> cultures = {
        Culture("EN", ",", "."), Culture("FR", NO_BREAK_SPACE, ","),
        Culture("DE", ".", ","), Culture("ES", ".", ","),
        Culture("IT", ".", ","), Culture("RU", NO_BREAK_SPACE, ","),
        Culture("PT", ".", ","), Culture("KO", ",", "."),
        Culture("ZH", ",", "."), Culture("JA", ",", "."),
    };
    return cultures;
}

Culture& CurrentCulture()
{
    // A copy of the invariant culture, so that SetCurrent overwrites this object and leaves the
    // shared invariant one alone.
    static Culture current = Culture::Invariant();
    return current;
}

} // namespace

Culture::Culture(std::string aCode, std::string aGroupSeparator, std::string aDecimalSeparator)
    : m_code(std::move(aCode))
    , m_groupSeparator(std::move(aGroupSeparator))
    , m_decimalSeparator(std::move(aDecimalSeparator))
{
}

const Culture& Culture::Invariant()
{
    static const Culture invariant("", ",", ".");
    return invariant;
}

const Culture& Culture::ForLanguage(std::string_view aCode)
{
    for (const Culture& culture : LanguageCultures())
    {
        if (culture.Code() == aCode)
        {
            return culture;
        }
    }
    Log::Warning("Culture: unknown language code \"" + std::string(aCode) + "\"; invariant culture used");
    return Invariant();
}

const Culture& Culture::Current()
{
    return CurrentCulture();
}

void Culture::SetCurrent(const Culture& aCulture)
{
    // Assigns by value: a reference obtained earlier from Current() shows the new culture from
    // here on.
    CurrentCulture() = aCulture;
}

} // namespace engine
