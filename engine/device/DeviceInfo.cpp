/*
 * Keeps one process-wide DeviceFacts, made on first use; Set replaces it and Current reads it by
 * reference.
 */
#include "engine/device/DeviceInfo.h"

namespace engine
{

namespace
{

DeviceFacts& Facts()
{
    static DeviceFacts facts;
    return facts;
}

} // namespace

const DeviceFacts& DeviceInfo::Current()
{
    return Facts();
}

void DeviceInfo::Set(DeviceFacts aFacts)
{
    Facts() = std::move(aFacts);
}

} // namespace engine
