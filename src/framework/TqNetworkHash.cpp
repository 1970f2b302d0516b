#include "framework/TqNetworkHash.h"

#include <algorithm>

namespace Tq_GameplayFramework
{

TqNetworkText::TqNetworkText(std::string aText)
    : m_text(std::make_shared<const std::string>(std::move(aText)))
{
}

TqNetworkText::TqNetworkText(const char* aText)
    : TqNetworkText(std::string(aText))
{
}

const std::string& TqNetworkText::EmptyText()
{
    static const std::string empty;
    return empty;
}

void TqNetworkTable::Set(TqNetworkText aKey, TqNetworkValue aValue)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&aKey](const Entry& aEntry) { return aEntry.first == aKey; });
    if (found != m_entries.end())
    {
        found->second = std::move(aValue);
        return;
    }
    m_entries.emplace_back(std::move(aKey), std::move(aValue));
}

const TqNetworkValue* TqNetworkTable::Find(std::string_view aKey) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [aKey](const Entry& aEntry) { return aEntry.first == aKey; });
    return found == m_entries.end() ? nullptr : &found->second;
}

TqNetworkHash::TqNetworkHash(float aTime, TqNetworkText aLabel, TqNetworkTable aData, float aTravelTime,
                             std::int32_t aFrameNumber)
    : Time(aTime)
    , TravelTime(aTravelTime)
    , Label(std::move(aLabel))
    , Data(std::move(aData))
    , FrameNumber(aFrameNumber)
{
}

} // namespace Tq_GameplayFramework
