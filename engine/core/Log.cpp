/*
 * Sends log lines two ways: first to the active sink, then to the listeners of MessageReceived.
 * The short calls funnel into Log::Write, which adds the context object's text and does both
 * steps. The active sink is g_sink when set and otherwise the console, whose level filters what is
 * printed but not what listeners get. Unhandled logs an exception and then raises
 * UnhandledException.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <iostream>

namespace engine
{

namespace
{

class ConsoleSink final : public LogSink
{
public:
    void Write(LogType aType, const std::string& aText) override
    {
        if (Shows(aType))
        {
            std::cerr << Prefix(aType) << aText << '\n';
        }
    }

    ConsoleLevel level = ConsoleLevel::Everything;

private:
    bool Shows(LogType aType) const
    {
        // The kinds that break out, and a value outside the enum, are shown at any level: at
        // Errors, Warning and Log lines are dropped while an Assert still prints.
        switch (aType)
        {
            case LogType::Warning:
                return level != ConsoleLevel::Errors;
            case LogType::Log:
                return level == ConsoleLevel::Everything;
            case LogType::Error:
            case LogType::Assert:
            case LogType::Exception:
                break;
        }
        return true;
    }

    static const char* Prefix(LogType aType)
    {
        switch (aType)
        {
            case LogType::Error:
                return "[error] ";
            case LogType::Assert:
                return "[assert] ";
            case LogType::Warning:
                return "[warning] ";
            case LogType::Exception:
                return "[exception] ";
            case LogType::Log:
                break;
        }
        return "[info] ";
    }
};

// The console and the events are never destroyed: objects held in other files' statics
// may log from their destructors at exit, after this file's statics would be gone.
ConsoleSink& Console()
{
    // Made on first use, so code that logs during the static initialisation of other files finds
    // it ready.
    static ConsoleSink* const console = new ConsoleSink;
    return *console;
}

// Borrowed and never deleted here, so an installed sink must outlive its use.
LogSink* g_sink = nullptr;

LogSink& Sink()
{
    return g_sink ? *g_sink : Console();
}

} // namespace

void Log::Info(std::string_view aText, const Object* aContext)
{
    Write(LogType::Log, aText, aContext);
}

void Log::Warning(std::string_view aText, const Object* aContext)
{
    Write(LogType::Warning, aText, aContext);
}

void Log::Error(std::string_view aText, const Object* aContext)
{
    Write(LogType::Error, aText, aContext);
}

void Log::Exception(const std::exception& aError, const Object* aContext)
{
    Write(LogType::Exception, aError.what(), aContext);
}

void Log::Write(LogType aType, std::string_view aText, const Object* aContext)
{
    std::string text(aText);
    if (aContext)
    {
        text += " (" + aContext->ToString() + ")";
    }
    // The sink comes first, so the line has been handed over even if a listener throws.
    Sink().Write(aType, text);
    MessageReceived().Raise(text, std::string(), aType);
}

void Log::Unhandled(const std::exception& aError, bool aIsTerminating)
{
    Exception(aError);
    UnhandledException().Raise(aError, aIsTerminating);
}

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived()
{
    static auto* const event = new Event<const std::string&, const std::string&, LogType>;
    return *event;
}

Event<const std::exception&, bool>& Log::UnhandledException()
{
    static auto* const event = new Event<const std::exception&, bool>;
    return *event;
}

void Log::SetConsoleLevel(ConsoleLevel aLevel)
{
    Console().level = aLevel;
}

LogSink* Log::SetSink(LogSink* aSink)
{
    // Never null: with no sink installed this is the console's address, and passing it back later
    // selects the console again.
    LogSink* previous = &Sink();
    g_sink = aSink;
    return previous;
}

} // namespace engine
