#pragma once

// The platform services the shop's screens share: the store's busy spinner, the menu
// music and the banner ad. Each does nothing when its service is missing.
namespace ShopScreenServices
{
// Shows or hides the platform's spinner; shown, it closes itself after aAutoClose seconds.
void SetSpinner(bool aEnabled, float aAutoClose);
// Starts or stops the menu music.
void PlayMenuMusic(bool aPlay);
void ShowBanner();
} // namespace ShopScreenServices
