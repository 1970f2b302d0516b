#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine
{

class Object;

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

// What the console sink shows; every line still reaches MessageReceived.
enum class ConsoleLevel
{
    Errors,   // errors, asserts and exceptions
    Warnings, // and warnings
    Everything,
};

// Receives every log line; the console sink is installed by default.
class LogSink
{
public:
    virtual ~LogSink() = default;
    virtual void Write(LogType aType, const std::string& aText) = 0;
};

// The engine log. Lines keep their rich-text colour tags; a sink decides what to do
// with them. Every line is also raised on MessageReceived (text, stack text, kind) so
// that in-game consoles can keep them.
class Log
{
public:
    static void Info(std::string_view aText, const Object* aContext = nullptr);
    static void Warning(std::string_view aText, const Object* aContext = nullptr);
    static void Error(std::string_view aText, const Object* aContext = nullptr);
    static void Exception(const std::exception& aError, const Object* aContext = nullptr);
    static void Write(LogType aType, std::string_view aText, const Object* aContext = nullptr);

    // Reports an exception that escaped to the top of a call chain; the frame goes on.
    static void Unhandled(const std::exception& aError, bool aIsTerminating = false);

    static Event<const std::string&, const std::string&, LogType>& MessageReceived();
    static Event<const std::exception&, bool>& UnhandledException();

    // Replaces the sink (null restores the console); returns the previous one.
    static LogSink* SetSink(LogSink* aSink);
    static void SetConsoleLevel(ConsoleLevel aLevel);
};

} // namespace engine
