// The profanity list (assets/Resources/Text/profanity.txt: words separated by commas)
// and a player name, the input's first line, checked as the name change checks it: the
// name made valid, in capitals, then refused when it holds a listed word. A name is
// refused for the list exactly when it holds one of the list's words, as they stand (an
// empty word, from two commas in a row, is in every name).
#include "engine/scene/Resources.h"
#include "engine/text/TextCase.h"

#include "support/FuzzSupport.h"
#include "ui/Utils.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

constexpr std::string_view PROFANITY_FILE = "Resources/Text/profanity.txt";

// What the list's format promises, read on the side: the words between commas, the
// file's last line break not part of the last word.
bool HoldsListedWord(std::string_view aName, std::string_view aList)
{
    while (!aList.empty() && (aList.back() == '\n' || aList.back() == '\r'))
    {
        aList.remove_suffix(1);
    }
    std::string name;
    for (const char c : aName)
    {
        if (c != ' ')
        {
            name += c;
        }
    }
    name = engine::TextCase::ToUpperInvariant(name);
    for (std::size_t start = 0; start <= aList.size();)
    {
        const std::size_t comma = std::min(aList.find(',', start), aList.size());
        const std::string word = engine::TextCase::ToUpperInvariant(aList.substr(start, comma - start));
        if (name.find(word) != std::string::npos)
        {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string_view text = fuzz::Text(aData, aSize);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string_view typed = text.substr(0, lineEnd);
    const std::string_view list = text.substr(std::min(lineEnd + 1, text.size()));
    fuzz::WriteScratchFile(PROFANITY_FILE, list);
    fuzz::UseScratchAssets();

    if (Utils::IsWordProfanity(typed) != HoldsListedWord(typed, list))
    {
        std::abort();
    }
    const std::string name = engine::TextCase::ToUpperInvariant(Utils::ValidateName(typed));
    if (Utils::IsValidPlayerName(name) && HoldsListedWord(name, list))
    {
        std::abort();
    }
    return 0;
}
