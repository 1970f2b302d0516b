#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "content/SnowboardGameDatabase.h"

#include <array>
#include <string>

// Static id tables of the content, taken from the constants table: riders, tracks per
// mode, the two outfits of each rider and the track-objective grid. No code adds the
// component and nothing reads the tables; they are built on first use.
class SnowboardUnlockDatabase : public engine::Component
{
    ENGINE_CLASS(SnowboardUnlockDatabase)

public:
    static constexpr std::size_t CHARACTER_COUNT = 9;
    static constexpr std::size_t FREESTYLE_TRACK_COUNT = 9;
    static constexpr std::size_t MODE_TRACK_COUNT = 3;
    static constexpr std::size_t OUTFITS_PER_CHARACTER = 2;
    using CharacterTable = std::array<std::string, CHARACTER_COUNT>;
    using FreestyleTable = std::array<std::string, FREESTYLE_TRACK_COUNT>;
    using ModeTable = std::array<std::string, MODE_TRACK_COUNT>;
    using OutfitTable = std::array<std::array<std::string, OUTFITS_PER_CHARACTER>, CHARACTER_COUNT>;

    static const CharacterTable& CHARACTERS();
    static const FreestyleTable& FREESTYLE_TRACKS();
    static const ModeTable& baTracks();
    static const ModeTable& hpTracks();
    static const ModeTable& bcTracks();
    // Row r holds the outfits of rider r of CHARACTERS.
    static const OutfitTable& outfits();
    static const SnowboardGameDatabase::ObjectiveGrid& achievements();
};
