#pragma once

#include <memory>
#include <string>

namespace TqGameplay
{

class TqPlayerProfile;

// Who a player is: name, local number, AI, remote and replay flags, a temporary id that
// prefixes the names of the player's scene objects, and the saved profile of a local
// human. The world object keeps one per player across scenes. The base keeps the default
// name; a derived player info supplies names through GetName and SetName.
class TqPlayerInfo
{
public:
    static inline const std::string DEFAULT_PLAYERNAME = "PLAYER";

    // The number is the count of local players the world object holds now (which may
    // create the world object); the profile is kept for a local human only.
    TqPlayerInfo(const std::string& aPlayername, bool aIsAI, bool aIsRemote, bool aIsReplay,
                 std::shared_ptr<TqPlayerProfile> aProfile = nullptr);
    virtual ~TqPlayerInfo();

    virtual std::string ToString() const { return GetName(); }
    virtual std::string GetName() const { return playerName; }
    virtual void SetName(const std::string& /*aName*/) {}

    bool IsAI() const { return isAI; }
    bool IsHuman() const { return !isAI; }
    bool IsRemote() const { return isRemote; }
    bool IsLocal() const { return !isRemote; }
    bool IsReplay() const { return isReplay; }
    void SetReplay(bool aIsReplay) { isReplay = aIsReplay; }
    void SetRemote() { isRemote = true; }
    void SetLocal() { isRemote = false; }
    int GetPlayerNumber() const { return playerNumber; }
    const std::string& TempGUID() const { return tempGUID; }
    TqPlayerProfile* SavedProfile() const { return savedProfile.get(); }

protected:
    std::string playerName = DEFAULT_PLAYERNAME;
    int playerNumber = 0;
    bool isAI = false;
    bool isRemote = false;
    bool isReplay = false;
    std::string tempGUID;

private:
    std::shared_ptr<TqPlayerProfile> savedProfile;
};

} // namespace TqGameplay
