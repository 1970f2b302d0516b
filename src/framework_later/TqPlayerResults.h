#pragma once

#include "foundation/TqRunRecords.h"

namespace TqGameplay
{

// One player's result of a finished run, kept in the run's results.
class TqPlayerResults : public TqPattern::TqPlayerResultsRecord
{
public:
    using TqPlayerResultsRecord::TqPlayerResultsRecord;
};

} // namespace TqGameplay
