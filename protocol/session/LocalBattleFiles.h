#pragma once
// The level and the mission script of the next local battle, handed over by
// whoever read and checked them before starting it (the battle runner), so that
// the battle's engine and the client's board are built from those very bytes
// instead of reading the loaded scene's files again. Without them both read the
// scene's files from the resources.

#include <memory>
#include <optional>
#include <string>

#include "core/Stream.h"

namespace KorvaneServer {

class LocalBattleFiles {
public:
    // Held until Drop: the next local battles play from these.
    static void Hand(korv::Bytes level, korv::Bytes script);
    static void Drop();
    // Files are handed: their reader checked them, and the battle's own failures are its to tell.
    static bool Handed() { return _handed.has_value(); }

    // The level of a scene: the handed one, else the file "/Export/<scene>" (null: none).
    static std::unique_ptr<korv::Stream> OpenLevel(const std::string& sceneName);
    // The mission script of a scene: the handed one, else the file "/Export/<scene>_events" (null: none).
    static std::unique_ptr<korv::Stream> OpenScript(const std::string& sceneName);

    // Hands the files over for its lifetime.
    class Scoped {
    public:
        Scoped(korv::Bytes level, korv::Bytes script) { Hand(std::move(level), std::move(script)); }
        ~Scoped() { Drop(); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
    };

private:
    struct Files {
        korv::Bytes level;
        korv::Bytes script;
    };
    static inline std::optional<Files> _handed;
};

}  // namespace KorvaneServer
