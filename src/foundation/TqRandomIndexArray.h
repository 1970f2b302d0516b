#pragma once

#include <vector>

namespace TqPlugin::TqPattern
{

// Hands out the indices 0..capacity-1 in a shuffled order, repeating that order after
// each full round. The shuffle swaps each position with any position of the whole
// array (drawn from the global engine random), not a Fisher-Yates draw.
class TqRandomIndexArray
{
public:
    explicit TqRandomIndexArray(int aCapacity);

    void RandomizeArray();
    // -1 when the capacity is 0.
    int GetNextIndex();

private:
    std::vector<int> m_array;
    int m_index = -1;
};

} // namespace TqPlugin::TqPattern
