#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TqPlugin
{

// The texts of the native permission dialogs in the game's ten languages, kept in the
// program: one row per key, the key then one column per language of LANGUAGE_ORDER,
// joined by SEPARATOR.
class TqSystemStrings
{
public:
    static constexpr char SEPARATOR = '|';
    static constexpr std::array<std::string_view, 10> LANGUAGE_ORDER = {"EN", "FR", "DE", "ES", "IT",
                                                                        "RU", "PT", "KO", "ZH", "JA"};

    // The current language's place in LANGUAGE_ORDER, or -1.
    static int GetCurrentLanguageIndex();
    // The first row whose key is aKey (exact), split; none when no row has it.
    static std::optional<std::vector<std::string>> GetKeyRow(std::string_view aKey);
    // The key's text in the current language (English outside the ten); none for no row.
    static std::optional<std::string> GetKey(std::string_view aKey);

    static const std::vector<std::string>& Rows();
};

} // namespace TqPlugin
