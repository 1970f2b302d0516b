#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>
#include <string>

// Plays the guided tutorial's screens as a player would over a ride of the tutorial
// track and prints them: the how-to-play pages (paged through, then continue), each
// task's popup, its success or failure, the result popups (go on after a success, skip
// after a failure) and the experience at the end. The HUD's reporter prints the task's
// tip bar, glows and progress line as the HUD shows them.
class TutorialReporter : public engine::Component
{
    ENGINE_CLASS(TutorialReporter)

public:
    void Update() override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }
    bool IsFinished() const { return m_finished; }
    // One line with the tutorial's end as its last popup gives it, for a list of tracks.
    std::string ResultsLine(const std::string& aScene) const;

private:
    void ReadPages();
    void AnswerPopup();
    void WatchTask();
    void Say(const std::string& aText) const;

    std::ostream* m_out = nullptr;
    bool m_pagesRead = false;
    bool m_finished = false;
    int m_lastState = -1;
    bool m_lastComplete = false;
    bool m_lastFailed = false;
    int m_popups = 0;
    int m_tasksCompleted = 0;
    int m_earnedExperience = 0;
};
