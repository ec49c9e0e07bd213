#pragma once
// What the services hub asks of the scene's cloud sync when it finds the player logged in: to
// connect the cloud copy (a Facebook account already signed in) and to link the Facebook id to
// the leaderboard name. The sync (a feature above the hub) registers itself with the hub.
namespace Nalvo2 {

class ICloudSync {
public:
    virtual ~ICloudSync() = default;
    virtual void CheckPermissionThenConnect() = 0;
    virtual void PushFbUserId() = 0;
};

} // namespace Nalvo2
