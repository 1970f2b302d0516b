#pragma once

#include <optional>
#include <string>

namespace engine
{
class Component;
} // namespace engine

// The services menu screens share: the platform's busy spinner, the menu music, the
// banner ad, the kit's input lock and the experience popup. Each does nothing when its
// service is missing.
namespace MenuServices
{
// Shows or hides the platform's spinner; shown, it closes itself after aAutoClose seconds.
void SetSpinner(bool aEnabled, float aAutoClose);
// Starts or stops the menu music.
void PlayMenuMusic(bool aPlay);
void ShowBanner();
// Locks the kit's input, or lifts every lock on it.
void LockKitInput(bool aLocked);
// "+N experience" in the small popup; aTarget's aDone runs when it closes.
void ShowExperiencePopup(int aAmount, engine::Component* aTarget = nullptr,
                         std::optional<std::string> aDone = std::nullopt);
} // namespace MenuServices
