#pragma once
// What the player is told of their own data folder, posted by the layers that
// read and write it: a damaged file set aside (the game goes on without it), a
// save that failed (the last good file kept). A notice is logged as an error
// when posted and waits until the client shows it (the scene's toasts, else its
// message box). The same problem is posted once a run: a folder that cannot be
// written fails every save alike.

#include <string>
#include <vector>

namespace korv {

struct PlayerNotice {
    enum class Kind { DamagedFile, FailedSave };
    Kind kind = Kind::DamagedFile;
    // The file as it lies in the data folder ("account", "prefs/preferences.json").
    std::string file;
    // "<file>: <what>", for the log.
    std::string problem;

    bool operator==(const PlayerNotice&) const = default;
};

class PlayerNotices {
public:
    static void Post(PlayerNotice notice);
    // The notices not shown yet, oldest first; they are the caller's now.
    static std::vector<PlayerNotice> Take();
    // Puts notices back in front (nothing could show them yet).
    static void PutBack(std::vector<PlayerNotice> notices);
    static bool HasPending();
    static void ResetForTests();
};

}  // namespace korv
