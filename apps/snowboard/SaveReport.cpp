/*
 * Gives a command its closing message and exit code by looking back at the saves made since the
 * SaveReport was constructed, so it has to be constructed before the first save that should count.
 */
#include "SaveReport.h"

#include "engine/scene/Engine.h"

#include "CommandLine.h"

#include <csignal>
#include <string>

namespace
{

// A process ended by a signal exits with this plus the signal's number, as shells report it.
constexpr int SIGNAL_EXIT_BASE = 128;

std::string SignalName(int aSignal)
{
    switch (aSignal)
    {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "signal " + std::to_string(aSignal);
    }
}

// With 3 saves that worked and 1 that failed it says "3 of 4 saves worked".
std::string WhatWasKept(const engine::SaveRecord::Outcome& aOutcome)
{
    if (aOutcome.saved == 0)
    {
        return "the data folder keeps what was saved before this start";
    }
    return "the data folder keeps the last save that worked (" + std::to_string(aOutcome.saved) + " of " +
           std::to_string(aOutcome.saved + aOutcome.failed) + " saves worked)";
}

} // namespace

SaveReport::SaveReport()
    : m_start(engine::SaveRecord::Now())
{
}

int SaveReport::Finish(int aCode, std::ostream& aOut) const
{
    const engine::SaveRecord::Outcome outcome = engine::SaveRecord::Since(m_start);
    const int signal = engine::Engine::InterruptSignal();
    if (signal != 0)
    {
        aOut << "interrupted by " << SignalName(signal) << ": the run ended at the next frame"
             << (outcome.unsaved ? "" : " and its progress was saved, as a quit saves it") << '\n';
    }
    if (outcome.unsaved)
    {
        aOut << "progress not saved: " << outcome.reason << "; " << WhatWasKept(outcome) << '\n';
    }
    aOut.flush();
    // A signal outranks both aCode and a failed save: SIGINT, number 2, gives 130.
    if (signal != 0)
    {
        return SIGNAL_EXIT_BASE + signal;
    }
    // Unsaved progress changes only a success; a code that already tells of a failure is kept.
    return outcome.unsaved && aCode == CommandLine::SUCCESS ? CommandLine::RUN_FAILED : aCode;
}
