/*
 * Turns pages from a swipe or an arrow and wires the page buttons for the pad. Update sends OnLeft
 * or OnRight by name, both go through TurnTo, and TurnTo ends in the derived screen's SyncPage.
 * The index is stored before SyncPage runs, so the screen can read it there.
 */
#include "hud/PagedUIController.h"

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cmath>

void PagedUIController::Update()
{
    if (engine::Input::TouchCount() < 1)
    {
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (IsSwipe(touch))
    {
        SendMessage(touch.deltaPosition.x > 0.0f ? "OnLeft" : "OnRight");
    }
}

void PagedUIController::OnLeft()
{
    TurnTo(pageIndex - 1);
}

void PagedUIController::OnRight()
{
    TurnTo(pageIndex + 1);
}

void PagedUIController::TurnTo(int aIndex)
{
    PlaySoundById(static_cast<int>(UISound::CHANGE_SELECTION_SOUND));
    const int count = std::max(PageCount(), 1);
    // The second modulo brings a negative remainder back into range: with 3 pages, -1 gives -1,
    // then 2, and 3 gives 0. The count is at least 1, so an empty screen does not divide by zero.
    pageIndex = ((aIndex % count) + count) % count;
    SyncPage();
}

void PagedUIController::ScaleSwipeArea()
{
    // Each call multiplies the stored rectangle again, so call it once per screen.
    swipeArea =
        engine::Rect(swipeArea.x * SnowboardConst::WIDTH_RATIO, swipeArea.y * SnowboardConst::HEIGHT_RATIO,
                     swipeArea.width * SnowboardConst::WIDTH_RATIO, swipeArea.height * SnowboardConst::HEIGHT_RATIO);
}

bool PagedUIController::IsSwipe(const engine::Touch& aTouch) const
{
    // Only the horizontal movement in the touch's last delta is measured, at the moment the finger
    // lifts.
    return aTouch.phase == engine::TouchPhase::Ended && swipeArea.Contains(aTouch.position) &&
           std::fabs(aTouch.deltaPosition.x) > static_cast<float>(SnowboardConst::LONG_SWIPE_DX);
}

std::string PagedUIController::PageNumberText() const
{
    return std::to_string(pageIndex + 1) + "/" + std::to_string(PageCount());
}

PagedUIController::Candidates PagedUIController::NavCandidate(const char* aName)
{
    Candidates candidates;
    if (engine::SceneObject* object = Utils::FindChildByName(&GetSceneObject(), aName, true))
    {
        candidates.emplace_back(object);
    }
    return candidates;
}

void PagedUIController::AddNavButtonByName(const char* aOwner, Candidates aLeft, Candidates aRight, Candidates aUp,
                                           Candidates aDown, const char* aHandler)
{
    if (engine::SceneObject* owner = Utils::FindChildByName(&GetSceneObject(), aOwner, true))
    {
        AddNavButton(owner, std::move(aLeft), std::move(aRight), std::move(aUp), std::move(aDown), aHandler,
                     NavigationAction::HighLightItem, NavigationAction::HighLightItem);
    }
}
