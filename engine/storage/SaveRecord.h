#pragma once

#include <string>
#include <string_view>

namespace engine
{

// What the stores' saves came to in this process, for a command that must say whether
// the player's progress reached the disk. Only saves that had changes to write count:
// one with nothing pending loses nothing. Main thread only.
class SaveRecord
{
public:
    enum class Store
    {
        Settings,
        Encrypted,
    };

    // The counts so far; a command takes one when it starts.
    struct Mark
    {
        int saved = 0;
        int failed = 0;
    };

    struct Outcome
    {
        // Saves since the mark that reached the file, and those that did not.
        int saved = 0;
        int failed = 0;
        // Why the latest failed save failed.
        std::string reason;
        // A save failed since the mark and that store has saved nothing since: its
        // changes are not on disk.
        bool unsaved = false;
    };

    static Mark Now();
    static Outcome Since(const Mark& aMark);

    // Called by the stores after each save that had changes to write.
    static void Saved(Store aStore);
    static void Failed(Store aStore, std::string_view aReason);
};

} // namespace engine
