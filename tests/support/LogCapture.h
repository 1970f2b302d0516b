#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace test
{

// Captures every log line for the life of the object and keeps them off the console,
// so a test can assert the line it expects instead of muting it.
class LogCapture final : public engine::LogSink
{
public:
    struct Line
    {
        engine::LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;

    void Write(engine::LogType aType, const std::string& aText) override;

    const std::vector<Line>& Lines() const { return m_lines; }
    // Number of lines that contain the fragment (of any kind, or of the given kind).
    int Count(std::string_view aFragment) const;
    int Count(engine::LogType aType, std::string_view aFragment = {}) const;
    bool Contains(std::string_view aFragment) const { return Count(aFragment) > 0; }
    std::string Dump() const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    engine::LogSink* m_previous;
};

} // namespace test
