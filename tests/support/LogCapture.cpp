/*
 * Installs itself as the engine's log sink, stores each line it is given and puts the earlier sink
 * back at the end. Nested captures must therefore end in reverse order.
 */
#include "support/LogCapture.h"

namespace test
{

LogCapture::LogCapture()
    : m_previous(engine::Log::SetSink(this))
{
}

LogCapture::~LogCapture()
{
    engine::Log::SetSink(m_previous);
}

void LogCapture::Write(engine::LogType aType, const std::string& aText)
{
    m_lines.push_back({aType, aText});
}

int LogCapture::Count(std::string_view aFragment) const
{
    int count = 0;
    for (const Line& line : m_lines)
    {
        count += line.text.find(aFragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

// An empty fragment is found in every text, so the default argument counts all lines of the type.
int LogCapture::Count(engine::LogType aType, std::string_view aFragment) const
{
    int count = 0;
    for (const Line& line : m_lines)
    {
        count += line.type == aType && line.text.find(aFragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::string LogCapture::Dump() const
{
    std::string text;
    for (const Line& line : m_lines)
    {
        text += line.text + '\n';
    }
    return text;
}

} // namespace test
