#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace TqPlugin::TqPattern
{

// Routes the clicks of up to eight buttons to one callback with the button's index.
// A button is its click listener list (an engine::Event<>). The listeners added here
// hold only a weak link to the array, so a click after the array is gone does nothing.
class TqButtonArray
{
public:
    using ButtonClick = engine::Event<>;
    static constexpr int MAX_INDEXED_BUTTONS = 8;

    explicit TqButtonArray(const std::vector<ButtonClick*>& aButtons, bool aRemoveAllListeners = true);
    TqButtonArray(const TqButtonArray&) = delete;
    TqButtonArray& operator=(const TqButtonArray&) = delete;

    void TryOnButton(int aIndex);
    void OnButton0() { TryOnButton(0); }
    void OnButton1() { TryOnButton(1); }
    void OnButton2() { TryOnButton(2); }
    void OnButton3() { TryOnButton(3); }
    void OnButton4() { TryOnButton(4); }
    void OnButton5() { TryOnButton(5); }
    void OnButton6() { TryOnButton(6); }
    void OnButton7() { TryOnButton(7); }

    std::function<void(int)> OnButton;

private:
    std::shared_ptr<TqButtonArray*> m_self = std::make_shared<TqButtonArray*>(this);
};

} // namespace TqPlugin::TqPattern
