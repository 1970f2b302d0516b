/*
 * Gives each button a listener that passes its position in the list on to OnButton.
 */
#include "foundation/TqButtonArray.h"

namespace TqPlugin::TqPattern
{

TqButtonArray::TqButtonArray(const std::vector<ButtonClick*>& aButtons, bool aRemoveAllListeners)
{
    // The array holds the only lasting shared pointer, so this link expires together with it.
    const std::weak_ptr<TqButtonArray*> self = m_self;
    for (std::size_t i = 0; i < aButtons.size(); ++i)
    {
        ButtonClick* button = aButtons[i];
        if (button == nullptr)
        {
            // A null entry still uses up its index, so later buttons keep their positions.
            continue;
        }
        if (aRemoveAllListeners)
        {
            button->Clear();
        }
        // Buttons from the ninth on can still be cleared above but get no listener.
        if (i < static_cast<std::size_t>(MAX_INDEXED_BUTTONS))
        {
            const int index = static_cast<int>(i);
            button->Add([self, index] {
                if (const std::shared_ptr<TqButtonArray*> array = self.lock())
                {
                    (*array)->TryOnButton(index);
                }
            });
        }
    }
}

void TqButtonArray::TryOnButton(int aIndex)
{
    if (OnButton)
    {
        OnButton(aIndex);
    }
}

} // namespace TqPlugin::TqPattern
