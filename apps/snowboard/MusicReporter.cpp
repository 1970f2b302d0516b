/*
 * Turns the sound controller's state into one line of text and prints it when it changes.
 * LateUpdate builds the description every frame and compares it with the last printed one, so the
 * text itself serves as the change test.
 */
#include "MusicReporter.h"

#include "engine/audio/AudioSource.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "content/SnowboardGameDatabase.h"
#include "ui/UISoundController.h"

ENGINE_REGISTER_CLASS(MusicReporter);

const engine::ClassInfo& MusicReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<MusicReporter, engine::Component>("Snowboard.MusicReporter").Build();
    return info;
}

// The playing state counts only while the music source really plays; a stopped source gives an
// empty text, which LateUpdate prints as "silence".
std::string MusicReporter::Describe()
{
    const UISoundController* sounds = UISoundController::Existing();
    const engine::AudioSource* music = sounds != nullptr ? sounds->UIMusic() : nullptr;
    if (music == nullptr || !music->IsPlaying())
    {
        return {};
    }
    const std::string song = "\"" + sounds->songName + "\"";
    switch (sounds->currentPlayingState)
    {
        case UISoundController::eMusicPlayingState::UIMusic:
            return "menu theme " + song;
        case UISoundController::eMusicPlayingState::ReplayMusic:
            return "replay music " + song;
        case UISoundController::eMusicPlayingState::InGameMusic: {
            const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
            const std::size_t count = database != nullptr ? database->InGameMusic.size() : 0;
            // The index starts at 0, so index 2 in a list of 9 reads "in-game song 3 of 9".
            // Without a database the count is 0.
            return "in-game song " + std::to_string(sounds->inGameMusicIndex + 1) + " of " + std::to_string(count) +
                   " " + song;
        }
        case UISoundController::eMusicPlayingState::None:
        case UISoundController::eMusicPlayingState::qty:
            break;
    }
    return {};
}

std::string MusicReporter::LanguageLine()
{
    return "language: " + engine::LanguageCodeName(engine::Localization::Instance().CurrentLanguage());
}

void MusicReporter::LateUpdate()
{
    const std::string now = Describe();
    // Without an output m_last stays as it was, so music already playing is reported once a stream
    // is set. As m_last starts empty, silence at the beginning prints nothing.
    if (now == m_last || m_out == nullptr)
    {
        return;
    }
    m_last = now;
    *m_out << "music: " << (now.empty() ? "silence" : now) << '\n';
}
