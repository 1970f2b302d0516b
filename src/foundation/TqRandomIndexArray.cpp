/*
 * Deals indices from a shuffled array through a wrapping cursor; reshuffling refills the array but
 * leaves the cursor where it was.
 */
#include "foundation/TqRandomIndexArray.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace TqPlugin::TqPattern
{

TqRandomIndexArray::TqRandomIndexArray(int aCapacity)
    : m_array(static_cast<std::size_t>(std::max(aCapacity, 0)))
{
    RandomizeArray();
}

void TqRandomIndexArray::RandomizeArray()
{
    std::iota(m_array.begin(), m_array.end(), 0);
    const int length = static_cast<int>(m_array.size());
    for (int i = 0; i < length; ++i)
    {
        const int j = engine::Random::Global().Range(0, length);
        std::swap(m_array[static_cast<std::size_t>(i)], m_array[static_cast<std::size_t>(j)]);
    }
}

int TqRandomIndexArray::GetNextIndex()
{
    if (m_array.empty())
    {
        return -1;
    }
    // The cursor starts at -1, so the first call reads slot 0; with capacity 3 the slots run 0, 1,
    // 2, 0.
    ++m_index;
    if (m_index >= static_cast<int>(m_array.size()))
    {
        m_index = 0;
    }
    return m_array[static_cast<std::size_t>(m_index)];
}

} // namespace TqPlugin::TqPattern
