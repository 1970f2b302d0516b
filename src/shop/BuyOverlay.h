#pragma once

#include <string_view>

namespace engine
{
class Component;
} // namespace engine

// The shop screens' overlay while a store purchase is on its way: the spinner and the
// kit's input lock, lifted by the screen's "CleanUpShop" when the store answers or, at the
// latest, after the store's time-out.
namespace BuyOverlay
{
void Show(engine::Component& aScreen, float aSpinnerAutoClose);
// aTimedOut: the purchase is still pending, so no answer came; the line names aScreenName.
void Release(engine::Component& aScreen, bool aTimedOut, std::string_view aScreenName);
} // namespace BuyOverlay
