#pragma once

#include <map>
#include <string>
#include <string_view>

namespace TqPlugin::TqUtilities
{

// Alternating keys and values separated by commas and line breaks; a double-quoted word
// keeps commas and line breaks. A later equal key replaces the value.
class TqCSVDictionary
{
public:
    static constexpr char SEGMENT_DELIMITER = ',';
    static constexpr char DOUBLE_QUOTE = '"';
    static constexpr char CARRIAGE_RETURN = '\r';
    static constexpr char NEW_LINE = '\n';

    explicit TqCSVDictionary(std::string aText);

    // Empty text (logged) for a missing key.
    std::string Get(const std::string& aKey) const;
    const std::map<std::string, std::string>& Entries() const { return m_dictionary; }

private:
    void LoadDictionary();
    void AddWord(std::string aWord);

    std::map<std::string, std::string> m_dictionary;
    std::string m_inputText;
    std::size_t m_currentParseIndex = 0;
    std::string m_currentKey;
};

} // namespace TqPlugin::TqUtilities
