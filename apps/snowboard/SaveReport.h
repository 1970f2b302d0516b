#pragma once

#include "engine/storage/SaveRecord.h"

#include <ostream>

// The end of a command that saves the player's progress: made when the command starts,
// it says whether the saves since then reached the disk and whether a signal ended the
// run, and gives the exit code that goes with it.
class SaveReport
{
public:
    SaveReport();

    // Prints what happened to the progress (nothing when it was saved and no signal came;
    // else its last line) and returns the code the command exits with: 128 + the signal
    // after an interrupt, RUN_FAILED when a save left changes off the disk, else aCode.
    int Finish(int aCode, std::ostream& aOut) const;

private:
    engine::SaveRecord::Mark m_start;
};
