#pragma once

#include "foundation/TqNetworkMessage.h"
#include "framework_later/support/TqNetworkSerialization.h"

#include <string>

namespace TqGameplay
{

// One replication message (see TqNetworkMessage). Messages are shared (std::shared_ptr)
// between the sender's channel, the replay recording and the receivers, so the recording
// keeps the very object that was sent.
class TqNetworkHash : public TqShared::TqNetworkMessage<std::string, Support::TqHashtable>
{
public:
    using TqNetworkMessage::TqNetworkMessage;
};

} // namespace TqGameplay
