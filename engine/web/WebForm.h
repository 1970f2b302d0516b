#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Ordered name/value pairs sent as an application/x-www-form-urlencoded body or as a
// query string. Order is kept because some servers read fields by position.
class WebForm
{
public:
    struct Field
    {
        std::string name;
        std::string value;
    };

    void AddField(std::string_view aName, std::string_view aValue);

    const std::vector<Field>& Fields() const { return m_fields; }
    bool IsEmpty() const { return m_fields.empty(); }
    // "name=value&name=value" with every byte outside A-Z a-z 0-9 - . _ ~ escaped as
    // %XX and spaces as '+'; text is sent as its UTF-8 bytes.
    std::string Encode() const;

    static std::string Escape(std::string_view aText);

private:
    std::vector<Field> m_fields;
};

} // namespace engine
