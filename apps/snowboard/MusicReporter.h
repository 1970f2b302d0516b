#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <ostream>
#include <string>

// Prints the music a player hears each time it changes: the menu theme, the in-game
// song with its place in the playlist, or the replay music.
class MusicReporter : public engine::Component
{
    ENGINE_CLASS(MusicReporter)

public:
    void LateUpdate() override;

    void SetOutput(std::ostream* aOut) { m_out = aOut; }
    // What plays now, or empty when nothing does.
    static std::string Describe();
    // The first line of a session: the language its texts and numbers use.
    static std::string LanguageLine();

private:
    std::ostream* m_out = nullptr;
    std::string m_last;
};
