#pragma once

#include "engine/math/Rect.h"

#include "ui/UIController.h"

#include <string>

namespace engine
{
struct Touch;
} // namespace engine

// A screen of pages on its own layout, turned by its arrows, a long swipe or the pad: the
// page wraps at both ends and each turn clicks before the page shows. The trick list and
// the how-to-play pages share it; each says how many pages it has and how one shows.
class PagedUIController : public UIController
{
public:
    // A long swipe across the screen turns the page: to the right goes back.
    void Update() override;

    int PageIndex() const { return pageIndex; }
    virtual int PageCount() const = 0;
    // Shows the page at the index.
    virtual void SyncPage() = 0;
    void OnLeft();
    void OnRight();

protected:
    // The swipe area is laid out for a 480 by 320 screen; a screen's start scales it to this one.
    void ScaleSwipeArea();
    bool IsSwipe(const engine::Touch& aTouch) const;
    // "n/count" for the page shown.
    std::string PageNumberText() const;
    // The named button of the layout as a navigation neighbour; none when the layout lacks it.
    Candidates NavCandidate(const char* aName);
    // Navigation on the named button, when the layout has it, highlighting as it moves.
    void AddNavButtonByName(const char* aOwner, Candidates aLeft, Candidates aRight, Candidates aUp, Candidates aDown,
                            const char* aHandler);

    int pageIndex = 0;

private:
    void TurnTo(int aIndex);

    engine::Rect swipeArea{0.0f, 0.0f, 480.0f, 320.0f};
};
