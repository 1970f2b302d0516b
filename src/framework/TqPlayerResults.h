#pragma once

#include "foundation/TqRunRecords.h"

namespace Tq_GameplayFramework
{

// One player's result of a finished run, kept in the run's results after the run's
// scene objects are gone. The game's player state makes its own derived record.
class TqPlayerResults : public TqPattern::TqPlayerResultsRecord
{
public:
    using TqPlayerResultsRecord::TqPlayerResultsRecord;
};

} // namespace Tq_GameplayFramework
