#pragma once

#include "engine/reflection/Reflected.h"

#include "framework/TqPlayerProfile.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tq_GameplayFramework
{

// Who a player is, for as long as the process runs: name, local number, AI, remote and
// replay flags, a temporary id that names the player's scene objects, and the saved
// profile of a local human player. The world object owns the player infos; the game
// derives its own class and sets the name.
class TqPlayerInfo
{
    ENGINE_ROOT_CLASS(TqPlayerInfo)

public:
    static constexpr std::string_view DEFAULT_PLAYERNAME = "PLAYER";

    TqPlayerInfo() = default;
    // Numbered after the local players the world holds now; the profile is kept only
    // for a local human player.
    TqPlayerInfo(std::string_view aPlayername, bool aIsAI, bool aIsRemote, bool aIsReplay,
                 std::unique_ptr<TqPlayerProfile> aProfile = nullptr);
    virtual ~TqPlayerInfo() = default;
    TqPlayerInfo(const TqPlayerInfo&) = delete;
    TqPlayerInfo& operator=(const TqPlayerInfo&) = delete;

    virtual std::string ToString() const { return GetName(); }
    virtual std::string GetName() const { return playerName; }
    // The base keeps the default name; the game's class stores it.
    virtual void SetName(const std::string& aName);

    int GetPlayerNumber() const { return playerNumber; }
    bool IsAI() const { return isAI; }
    bool IsHuman() const { return !isAI; }
    bool IsRemote() const { return isRemote; }
    bool IsLocal() const { return !isRemote; }
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool aIsReplay) { isReplay = aIsReplay; }
    const std::string& TempGUID() const { return tempGUID; }
    TqPlayerProfile* SavedProfile() const { return savedProfile.get(); }

    void SetRemote() { isRemote = true; }
    void SetLocal() { isRemote = false; }

protected:
    std::string playerName = std::string(DEFAULT_PLAYERNAME);
    int playerNumber = 0;
    bool isAI = false;
    bool isRemote = false;
    bool isReplay = false;
    std::string tempGUID;
    std::unique_ptr<TqPlayerProfile> savedProfile;
};

} // namespace Tq_GameplayFramework
