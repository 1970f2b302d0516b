/*
 * Counts successful and failed saves in one process-wide record. A caller copies the counts with
 * Now before its work and passes them to Since afterwards, which subtracts them from the current
 * ones; the stores raise the counts through Saved and Failed.
 */
#include "engine/storage/SaveRecord.h"

#include <array>
#include <cstddef>

namespace engine
{

namespace
{

struct Record
{
    SaveRecord::Mark counts;
    std::string reason;
    // Per store: its latest save with changes failed.
    std::array<bool, 2> lastFailed{};
};

Record& TheRecord()
{
    static Record record;
    return record;
}

std::size_t IndexOf(SaveRecord::Store aStore)
{
    // The value indexes lastFailed, so a further enumerator needs a larger array and another term
    // in Since.
    return static_cast<std::size_t>(aStore);
}

} // namespace

SaveRecord::Mark SaveRecord::Now()
{
    return TheRecord().counts;
}

SaveRecord::Outcome SaveRecord::Since(const Mark& aMark)
{
    const Record& record = TheRecord();
    Outcome outcome;
    outcome.saved = record.counts.saved - aMark.saved;
    outcome.failed = record.counts.failed - aMark.failed;
    // Without a failure since the mark, reason and unsaved keep their defaults, even if an older
    // save failed.
    if (outcome.failed > 0)
    {
        outcome.reason = record.reason;
        outcome.unsaved = record.lastFailed[IndexOf(Store::Settings)] || record.lastFailed[IndexOf(Store::Encrypted)];
    }
    return outcome;
}

void SaveRecord::Saved(Store aStore)
{
    Record& record = TheRecord();
    ++record.counts.saved;
    record.lastFailed[IndexOf(aStore)] = false;
}

void SaveRecord::Failed(Store aStore, std::string_view aReason)
{
    Record& record = TheRecord();
    ++record.counts.failed;
    record.reason = aReason;
    record.lastFailed[IndexOf(aStore)] = true;
}

} // namespace engine
