#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>
#include <string>

// Which board a leaderboard request is for, and what it asks.
enum class eServerResuestFor : std::int32_t
{
    score = 0,
    combo = 1,
    career = 2,
    qty = 3,
};
ENGINE_ENUM(eServerResuestFor, "eServerResuestFor", score, combo, career, qty)

enum class eServerResuestType : std::int32_t
{
    getdata = 0,
    postdata = 1,
    qty = 2,
};
ENGINE_ENUM(eServerResuestType, "eServerResuestType", getdata, postdata, qty)

// The leaderboard record: 13 fields joined by "#": device id, device model, player name
// (without "#"), track id ("0" for combo and career), run, combo and career scores,
// board, request type, "phone", the check field (MD5 of the name as given, the device id
// and the server hash key), the short date, the rider key.
class SCORE
{
public:
    static std::string FormatScore(const std::string& name, const std::string& trackId, std::int64_t submitScore,
                                   std::int64_t comboScore, std::int64_t careerScore, const std::string& charName,
                                   eServerResuestType type, eServerResuestFor reqfor);
    static std::string FormattedPostDataForTrack(const std::string& name, const std::string& trackId,
                                                 std::int64_t submitScore, std::int64_t comboScore,
                                                 std::int64_t careerScore, const std::string& charName);
    static std::string FormattedGetDataForTrack(const std::string& name, const std::string& trackId);
    static std::string FormattedGetDataForCombo(const std::string& name);
    static std::string FormattedGetDataForCareer(const std::string& name);
};
