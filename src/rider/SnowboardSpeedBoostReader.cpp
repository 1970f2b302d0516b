/*
 * Keeps one function pointer in a function-local static and passes a controller's HUD to it; Fill
 * overwrites the pointer, so the last reader filled in is the one Read uses.
 */
#include "rider/SnowboardSpeedBoostReader.h"

#include "framework/TqController.h"

std::optional<SnowboardSpeedBoostReading> SnowboardSpeedBoostReader::Read(
    const Tq_GameplayFramework::TqController& aController)
{
    const Reader reader = Slot();
    const Tq_GameplayFramework::TqHUD* hud = aController.HUD();
    if (reader == nullptr || hud == nullptr)
    {
        return std::nullopt;
    }
    return reader(*hud);
}

void SnowboardSpeedBoostReader::Fill(Reader aReader)
{
    Slot() = aReader;
}

SnowboardSpeedBoostReader::Reader& SnowboardSpeedBoostReader::Slot()
{
    static Reader reader = nullptr;
    return reader;
}
