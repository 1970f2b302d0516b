/*
 * Splits the text into words and pairs them up in order, once, during construction. LoadDictionary
 * finds the words, and AddWord takes them in turn as key and value, so k1,v1,k2,v2 gives two
 * entries. Lines play no part in the pairing.
 */
#include "foundation/TqCSVDictionary.h"

#include "engine/core/Log.h"

namespace TqPlugin::TqUtilities
{

TqCSVDictionary::TqCSVDictionary(std::string aText)
    : m_inputText(std::move(aText))
{
    LoadDictionary();
}

std::string TqCSVDictionary::Get(const std::string& aKey) const
{
    const auto found = m_dictionary.find(aKey);
    if (found == m_dictionary.end())
    {
        engine::Log::Error("Missing key from TqCSVDictionary:" + aKey);
        return {};
    }
    return found->second;
}

void TqCSVDictionary::LoadDictionary()
{
    m_dictionary.clear();
    m_currentKey.clear();
    const std::string& text = m_inputText;
    for (m_currentParseIndex = 0; m_currentParseIndex < text.size(); ++m_currentParseIndex)
    {
        const char c = text[m_currentParseIndex];
        if (c == SEGMENT_DELIMITER || c == CARRIAGE_RETURN || c == NEW_LINE)
        {
            // Delimiters in a row produce no empty word: a,,b pairs a with b. An empty value has
            // to be written as "".
            continue;
        }
        if (c == DOUBLE_QUOTE)
        {
            const std::size_t start = m_currentParseIndex + 1;
            std::size_t end = text.find(DOUBLE_QUOTE, start);
            // A text that ends inside a quoted word takes the rest as the word.
            end = end == std::string::npos ? text.size() : end;
            AddWord(text.substr(start, end - start));
            // Stops on the closing quote, which the loop's own increment then steps over.
            m_currentParseIndex = end;
            continue;
        }
        const std::size_t end = text.find_first_of("\"\r\n,", m_currentParseIndex);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        AddWord(text.substr(m_currentParseIndex, stop - m_currentParseIndex));
        m_currentParseIndex = stop;
    }
}

void TqCSVDictionary::AddWord(std::string aWord)
{
    // An empty m_currentKey means that the next word is a key. A last key without a value stays
    // here and never reaches the dictionary.
    if (!m_currentKey.empty())
    {
        m_dictionary[m_currentKey] = std::move(aWord);
        m_currentKey.clear();
    }
    else
    {
        m_currentKey = std::move(aWord);
    }
}

} // namespace TqPlugin::TqUtilities
