#pragma once
// The link of a news box: looked up as a localisation key first, the result
// is a promo code ("promo_code_" and the code), the name of a lobby operation
// (any other single word) or an address for the browser (a text with "/", "\"
// or "."). Codes and operation words need the lobby controller, which takes
// them once it is installed; without it every link opens the browser.

#include <functional>
#include <string>
#include <vector>

namespace KorvaneCommon::UI {

// The lobby controller's operations that link words name.
class ILobbyLinks {
public:
    virtual ~ILobbyLinks() = default;
    // Calls the operation of that name without arguments; a name that matches none logs an error.
    virtual void InvokeOperation(const std::string& name) = 0;
};

class LobbyLinks {
public:
    // The installed controller, or null while the lobby has none.
    static ILobbyLinks* Current();
    // Installs a controller the caller keeps alive (null: none); returns the one before.
    static ILobbyLinks* SetCurrent(ILobbyLinks* links);
};

class RecordingLobbyLinks : public ILobbyLinks {
public:
    void InvokeOperation(const std::string& name) override { invoked.push_back(name); }
    std::vector<std::string> invoked;
};

struct InfoEventLink {
    enum class Kind { PromoCode, LobbyOperation, Url };
    static inline const std::string PROMO_CODE_PREFIX = "promo_code_";

    Kind kind = Kind::Url;
    // The code, the operation's name or the address.
    std::string value;

    // Classifies an already looked-up link.
    static InfoEventLink Classify(const std::string& resolved, bool lobbyControllerExists);
    // Looks the link up as a key and classifies it with the installed lobby controller.
    static InfoEventLink Resolve(const std::string& link);
    // What the link button does: open the address, call the lobby's operation;
    // a code is submitted by the promo-code manager, which nothing installs yet.
    std::function<void()> Action() const;
};

}  // namespace KorvaneCommon::UI
