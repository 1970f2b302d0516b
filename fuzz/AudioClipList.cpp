// An audio clip list (assets/Resources/Audio: GameSounds, Level_FX, UI), registered as the
// game registers its lists; each clip is then played as the sound controllers play them,
// once as a looping source and once as a one-shot, for a few frames. What registers keeps
// the list's promise: a length in seconds, not negative.
#include "engine/audio/AudioClipList.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "support/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace
{
constexpr int FRAMES_PLAYED = 3;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string_view text = fuzz::Text(aData, aSize);
    const std::string list(engine::AudioClipList::GAME_SOUNDS);
    fuzz::WriteScratchFile("Resources/" + list + ".json", text);
    fuzz::UseScratchAssets();
    const auto engine = fuzz::MakeEngine();
    engine::AudioClipList::Register();
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object())
    {
        return 0;
    }
    engine::SceneObject* player = engine::SceneObject::Create("Sounds");
    engine::AudioSource* shots = player->AddComponent<engine::AudioSource>();
    for (const auto& entry : document.items())
    {
        engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(list + "/" + entry.key());
        if (clip == nullptr)
        {
            continue;
        }
        if (!(clip->length >= 0.0f))
        {
            std::abort();
        }
        engine::AudioSource* source = player->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->loop = true;
        source->Play();
        shots->PlayOneShot(clip);
    }
    engine->RunFrames(FRAMES_PLAYED);
    return 0;
}
