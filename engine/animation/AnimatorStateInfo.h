#pragma once

#include <string>
#include <string_view>

namespace engine
{

// A snapshot of one layer's state. normalizedTime counts clip lengths since the state
// was entered: its whole part is the number of completed loops, and a state that does
// not loop keeps counting past 1 while it holds its last pose.
struct AnimatorStateInfo
{
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view aName) const;
};

} // namespace engine
