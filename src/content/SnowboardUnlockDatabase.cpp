/*
 * Builds the content's id tables as function-local statics: a table is filled on the first call to
 * its accessor, and later calls return a reference to the same object. The tables are tied
 * together by position alone, so the order of the entries is part of the data. An outfit row
 * belongs to the rider at the same index, and the track tables run through Rockies, Alps and Japan
 * in that order. The objective grid is not held here but fetched from SnowboardGameDatabase.
 */
#include "content/SnowboardUnlockDatabase.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "content/SnowboardConst.h"

ENGINE_REGISTER_CLASS(SnowboardUnlockDatabase);

const engine::ClassInfo& SnowboardUnlockDatabase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardUnlockDatabase, engine::Component>("SnowboardUnlockDatabase").Build();
    return info;
}

const SnowboardUnlockDatabase::CharacterTable& SnowboardUnlockDatabase::CHARACTERS()
{
    // The list has to match CHARACTER_COUNT: one id too many fails to compile, but one too few
    // silently leaves an empty string at the end. Reordering riders means reordering the rows of
    // outfits as well.
    static const CharacterTable table = {
        SnowboardConst::DATABASE_CHARACTER_FRED,    SnowboardConst::DATABASE_CHARACTER_JOYCE,
        SnowboardConst::DATABASE_CHARACTER_DARRYL,  SnowboardConst::DATABASE_CHARACTER_RACHEL,
        SnowboardConst::DATABASE_CHARACTER_LUCAS,   SnowboardConst::DATABASE_CHARACTER_ZOEY,
        SnowboardConst::DATABASE_CHARACTER_TYLER,   SnowboardConst::DATABASE_CHARACTER_VICKY,
        SnowboardConst::DATABASE_CHARACTER_MAVERICK};
    return table;
}

const SnowboardUnlockDatabase::FreestyleTable& SnowboardUnlockDatabase::FREESTYLE_TRACKS()
{
    // Three tracks per region, so an index is the region times 3 plus the track's place in it:
    // FSALPS2 sits at 1 * 3 + 1 = 4.
    static const FreestyleTable table = {
        SnowboardConst::DATABASE_TRACK_FSROCKIES1, SnowboardConst::DATABASE_TRACK_FSROCKIES2,
        SnowboardConst::DATABASE_TRACK_FSROCKIES3, SnowboardConst::DATABASE_TRACK_FSALPS1,
        SnowboardConst::DATABASE_TRACK_FSALPS2,    SnowboardConst::DATABASE_TRACK_FSALPS3,
        SnowboardConst::DATABASE_TRACK_FSJAPAN1,   SnowboardConst::DATABASE_TRACK_FSJAPAN2,
        SnowboardConst::DATABASE_TRACK_FSJAPAN3};
    return table;
}

const SnowboardUnlockDatabase::ModeTable& SnowboardUnlockDatabase::baTracks()
{
    // One track per region, so indexes 0, 1 and 2 stand for Rockies, Alps and Japan, as in the
    // next two tables.
    static const ModeTable table = {SnowboardConst::DATABASE_TRACK_BAROCKIES1, SnowboardConst::DATABASE_TRACK_BAALPS1,
                                    SnowboardConst::DATABASE_TRACK_BAJAPAN1};
    return table;
}

const SnowboardUnlockDatabase::ModeTable& SnowboardUnlockDatabase::hpTracks()
{
    static const ModeTable table = {SnowboardConst::DATABASE_TRACK_HPROCKIES1, SnowboardConst::DATABASE_TRACK_HPALPS1,
                                    SnowboardConst::DATABASE_TRACK_HPJAPAN1};
    return table;
}

const SnowboardUnlockDatabase::ModeTable& SnowboardUnlockDatabase::bcTracks()
{
    static const ModeTable table = {SnowboardConst::DATABASE_TRACK_BCROCKIES1, SnowboardConst::DATABASE_TRACK_BCALPS1,
                                    SnowboardConst::DATABASE_TRACK_BCJAPAN1};
    return table;
}

const SnowboardUnlockDatabase::OutfitTable& SnowboardUnlockDatabase::outfits()
{
    // The second outer brace opens the array inside std::array and is needed because the rows have
    // braces of their own. Row 2, column 1 is DARRYL2, as CHARACTERS has DARRYL at index 2.
    static const OutfitTable table = {{
        {SnowboardConst::DATABASE_OUTFIT_FRED1, SnowboardConst::DATABASE_OUTFIT_FRED2},
        {SnowboardConst::DATABASE_OUTFIT_JOYCE1, SnowboardConst::DATABASE_OUTFIT_JOYCE2},
        {SnowboardConst::DATABASE_OUTFIT_DARRYL1, SnowboardConst::DATABASE_OUTFIT_DARRYL2},
        {SnowboardConst::DATABASE_OUTFIT_RACHEL1, SnowboardConst::DATABASE_OUTFIT_RACHEL2},
        {SnowboardConst::DATABASE_OUTFIT_LUCAS1, SnowboardConst::DATABASE_OUTFIT_LUCAS2},
        {SnowboardConst::DATABASE_OUTFIT_ZOEY1, SnowboardConst::DATABASE_OUTFIT_ZOEY2},
        {SnowboardConst::DATABASE_OUTFIT_TYLER1, SnowboardConst::DATABASE_OUTFIT_TYLER2},
        {SnowboardConst::DATABASE_OUTFIT_VICKY1, SnowboardConst::DATABASE_OUTFIT_VICKY2},
        {SnowboardConst::DATABASE_OUTFIT_MAVERICK1, SnowboardConst::DATABASE_OUTFIT_MAVERICK2},
    }};
    return table;
}

const SnowboardGameDatabase::ObjectiveGrid& SnowboardUnlockDatabase::achievements()
{
    return SnowboardGameDatabase::Achievements();
}
