#pragma once

#include <ostream>

// The `profile` command: the game's one-time start-up against the data folder, then the
// saved profile as a player would read it and a summary of the content. Saves the
// profile and stored settings afterwards, as leaving the first scene does.
int RunProfileCommand(std::ostream& aOut);
