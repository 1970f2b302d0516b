/*
 * Connects the rider to the components that show and sound it, and dresses it from the content
 * database. Dress picks character, outfit and board in one step, dresses the character first
 * because the feet and the mesh container come from its dresser, then dresses the board and
 * finally syncs the player's modifiers. The accessors hand out held references that may be null,
 * so each step checks its own part and a missing one does not stop the rest.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerInfo.h"
#include "framework/TqGameModeLookup.h"
#include "rider/SnowboardAnimationComponent.h"
#include "rider/SnowboardBoardDresser.h"
#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardModifiers.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPawnAudioComponent.h"

#include <string>

namespace
{

struct RiderChoice
{
    std::string character;
    int outfit = 0;
    std::string board;
};

RiderChoice ChooseRider(const SnowboardGameDatabase& aDatabase, SnowboardPlayerInfo& aPlayerInfo)
{
    // The mode is asked on each call, so in the tutorial the player's own selection is left unread
    // and unchanged.
    if (Tq_GameplayFramework::TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        // The database names the tutorial rider's outfit; a fixed index could name one it lacks.
        return {aDatabase.TutorialCharacterID, aDatabase.TutorialOutfitIndex, aDatabase.TutorialBoardID};
    }
    return {aPlayerInfo.CurrentCharacter(), aPlayerInfo.CurrentOutfit(), aPlayerInfo.CurrentBoard()};
}

} // namespace

SnowboardAnimationComponent* SnowboardPawn::AnimationComponent() const
{
    return animationComponent.Get();
}

SnowboardPawnAudioComponent* SnowboardPawn::AudioComponent() const
{
    return audioComponent.Get();
}

SnowboardBoardDresser* SnowboardPawn::BoardDresser() const
{
    return boardDresser.Get();
}

SnowboardCharacterDresser* SnowboardPawn::CharacterDresser() const
{
    return characterDresser.Get();
}

SnowboardFeetIK* SnowboardPawn::FeetIK() const
{
    return feetIK.Get();
}

void SnowboardPawn::FindPresentationComponents()
{
    // Until this has run, AnimationComponent and AudioComponent have no lookup from here to
    // return, so it belongs before their first use.
    animationComponent = GetComponent<SnowboardAnimationComponent>();
    audioComponent = GetComponent<SnowboardPawnAudioComponent>();
}

void SnowboardPawn::Dress(SnowboardPlayerInfo& aPlayerInfo)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        engine::Log::Error("SnowboardPawn: no content database; the rider is not dressed", this);
        return;
    }
    // Chosen once, so the character that is dressed and the definition handed to the board dresser
    // belong to the same choice.
    const RiderChoice choice = ChooseRider(*database, aPlayerInfo);
    SnowboardCharacterDresser* dresser = CharacterDresser();
    if (dresser != nullptr)
    {
        dresser->DressCharacter(choice.character, choice.outfit);
        if (SnowboardFeetIK* ik = FeetIK())
        {
            // The feet and ankles are asked for after DressCharacter, because they belong to the
            // character just dressed. Dressing again must run this again, or the IK would keep the
            // earlier transforms.
            ik->Initialize(dresser->LeftFoot(), dresser->RightFoot(), dresser->LeftAnkle(), dresser->RightAnkle());
        }
    }
    if (SnowboardBoardDresser* board = BoardDresser())
    {
        board->DressBoard(choice.board, database->GetCharacterDefinition(choice.character));
    }
    else
    {
        engine::Log::Error("SnowboardPawn: no board dresser; the board is not dressed", this);
    }
    // Without a character dresser or container the sync still runs, with a null object.
    engine::Transform* container = dresser != nullptr ? dresser->CharacterMeshContainer() : nullptr;
    SnowboardModifiers::SyncSnowboardPlayerInfo(aPlayerInfo,
                                                container != nullptr ? &container->GetSceneObject() : nullptr);
}
