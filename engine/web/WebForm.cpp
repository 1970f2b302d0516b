/*
 * Collects name and value pairs and writes them as form-encoded text, for a POST body or a URL
 * query. Encode passes names and values through Escape, so an '&' or '=' in the data cannot be
 * mistaken for a separator. Fields keep their order, and duplicates stay.
 */
#include "engine/web/WebForm.h"

namespace engine
{

namespace
{

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
constexpr unsigned HIGH_NIBBLE_SHIFT = 4;
constexpr unsigned NIBBLE_MASK = 0x0F;

bool IsUnreserved(unsigned char aByte)
{
    return (aByte >= 'A' && aByte <= 'Z') || (aByte >= 'a' && aByte <= 'z') || (aByte >= '0' && aByte <= '9') ||
           aByte == '-' || aByte == '.' || aByte == '_' || aByte == '~';
}

} // namespace

void WebForm::AddField(std::string_view aName, std::string_view aValue)
{
    m_fields.push_back({std::string(aName), std::string(aValue)});
}

std::string WebForm::Encode() const
{
    std::string encoded;
    for (const Field& field : m_fields)
    {
        // Each field writes at least '=', so the text is empty only before the first one.
        if (!encoded.empty())
        {
            encoded += '&';
        }
        encoded += Escape(field.name);
        encoded += '=';
        encoded += Escape(field.value);
    }
    return encoded;
}

std::string WebForm::Escape(std::string_view aText)
{
    std::string escaped;
    escaped.reserve(aText.size());
    for (const char c : aText)
    {
        // Made unsigned so that bytes above 127 give table indexes from 0 to 15: 0xE9 becomes %E9.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte))
        {
            escaped += c;
        }
        else if (byte == ' ')
        {
            escaped += '+';
        }
        else
        {
            escaped += '%';
            escaped += HEX_DIGITS[byte >> HIGH_NIBBLE_SHIFT];
            escaped += HEX_DIGITS[byte & NIBBLE_MASK];
        }
    }
    return escaped;
}

} // namespace engine
