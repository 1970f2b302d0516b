#pragma once

#include "foundation/TqTimeMachine.h"

namespace TqGameplay::Support
{

// The rigid-body path recorder of the content editor, shared with the earlier copy
// (its record count is capped there).
using TqTimeMachine = ::TqTimeMachine;

} // namespace TqGameplay::Support
