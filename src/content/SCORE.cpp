/*
 * Builds the "#"-joined records that post a score or ask for a board. The four named builders all
 * go through FormatScore, which alone fixes the field order; they differ in the board, the request
 * type and the placeholders passed for values a query lacks. Device id, device model, hash key and
 * date are fetched during the call, so equal arguments can give different records on another day.
 */
#include "content/SCORE.h"

#include "engine/text/DateText.h"

#include "content/KEYS.h"
#include "foundation/Encription.h"
#include "foundation/GameUtil.h"
#include "platform/TqEtcetera.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr char SEPARATOR = '#';
constexpr const char* NO_TRACK = "0";
constexpr const char* DEVICE_KIND = "phone";

} // namespace

std::string SCORE::FormatScore(const std::string& name, const std::string& trackId, std::int64_t submitScore,
                               std::int64_t comboScore, std::int64_t careerScore, const std::string& charName,
                               eServerResuestType type, eServerResuestFor reqfor)
{
    const std::string uuid = GameUtil::GetUUID();
    // Stripped in a copy: "Ann#1" is sent as "Ann1", since a "#" would shift the later fields,
    // while the check field still hashes the name as passed.
    std::string cleanName = name;
    std::erase(cleanName, SEPARATOR);
    // No field names are written, so position alone identifies a value; adding or moving an entry
    // changes the format.
    const std::string fields[] = {
        uuid,
        TqEtcetera::Facts().deviceModel,
        cleanName,
        trackId,
        std::to_string(submitScore),
        std::to_string(comboScore),
        std::to_string(careerScore),
        engine::EnumName(reqfor),
        engine::EnumName(type),
        DEVICE_KIND,
        Encription::Md5Sum(name + uuid + KEYS::SERVER_HASH_KEY()),
        engine::DateText::ShortDate(engine::Culture::Current(), engine::DateText::Today()),
        charName,
    };
    std::string record;
    for (std::size_t i = 0; i < std::size(fields); ++i)
    {
        // The separator precedes each field but the first: 13 fields get 12 of them, and an empty
        // rider key leaves the record ending in "#".
        if (i > 0)
        {
            record += SEPARATOR;
        }
        record += fields[i];
    }
    return record;
}

std::string SCORE::FormattedPostDataForTrack(const std::string& name, const std::string& trackId,
                                             std::int64_t submitScore, std::int64_t comboScore,
                                             std::int64_t careerScore, const std::string& charName)
{
    return FormatScore(name, trackId, submitScore, comboScore, careerScore, charName, eServerResuestType::postdata,
                       eServerResuestFor::score);
}

std::string SCORE::FormattedGetDataForTrack(const std::string& name, const std::string& trackId)
{
    return FormatScore(name, trackId, 0, 0, 0, "", eServerResuestType::getdata, eServerResuestFor::score);
}

std::string SCORE::FormattedGetDataForCombo(const std::string& name)
{
    return FormatScore(name, NO_TRACK, 0, 0, 0, "", eServerResuestType::getdata, eServerResuestFor::combo);
}

std::string SCORE::FormattedGetDataForCareer(const std::string& name)
{
    return FormatScore(name, NO_TRACK, 0, 0, 0, "", eServerResuestType::getdata, eServerResuestFor::career);
}
