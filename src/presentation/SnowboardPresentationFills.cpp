// The collision culler's block, handed to the rider's physics when the library starts.

#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardCollisionBlock.h"

namespace
{

[[maybe_unused]] const bool filled =
    (SnowboardCollisionBlock::Fill(&SnowboardCollisionCuller::IsBlocked, &SnowboardCollisionCuller::Block), true);

} // namespace
