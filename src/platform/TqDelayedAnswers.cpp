/*
 * Holds promised callbacks and takes the due ones out of the list before calling them, so an
 * answer may call Add without disturbing the loop.
 */
#include "platform/TqDelayedAnswers.h"

#include <algorithm>
#include <iterator>
#include <utility>

void TqDelayedAnswers::Add(float aDue, std::function<void()> aAnswer)
{
    m_pending.push_back({aDue, std::move(aAnswer)});
}

void TqDelayedAnswers::RunDue(float aNow)
{
    std::vector<Pending> due;
    // The stable split keeps the promise order on both sides; an entry due exactly at aNow runs.
    const auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                             [aNow](const Pending& aPending) { return aPending.due > aNow; });
    std::move(split, m_pending.end(), std::back_inserter(due));
    m_pending.erase(split, m_pending.end());
    for (Pending& pending : due)
    {
        pending.answer();
    }
}
