#pragma once

#include <functional>
#include <vector>

// The answers a headless service owes, each due at an unscaled time. Due answers run in
// the order they were promised; one promised while they run waits for the next round.
class TqDelayedAnswers
{
public:
    void Add(float aDue, std::function<void()> aAnswer);
    void RunDue(float aNow);

private:
    struct Pending
    {
        float due = 0.0f;
        std::function<void()> answer;
    };

    std::vector<Pending> m_pending;
};
