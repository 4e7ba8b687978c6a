/*
 * Sorts a link text into a kind and a value, then turns that into a callable. The installed lobby
 * controller, shared through g_links, affects both the sorting and the later call.
 */
#include "ui/InfoEventLinks.h"

#include <utility>

#include "core/LocalizationUtils.h"
#include "protocol/session/ClientServices.h"

namespace KorvaneCommon::UI {

namespace {

ILobbyLinks* g_links = nullptr;

}  // namespace

ILobbyLinks* LobbyLinks::Current() { return g_links; }

ILobbyLinks* LobbyLinks::SetCurrent(ILobbyLinks* links) { return std::exchange(g_links, links); }

InfoEventLink InfoEventLink::Classify(const std::string& resolved, bool lobbyControllerExists) {
    // An empty text also counts as a word. With a controller, "promo_code_AB1" gives the code
    // "AB1", while "promo_code_A.1" has a dot and becomes an address.
    const bool word = resolved.find_first_of("/\\.") == std::string::npos;
    if (!word || !lobbyControllerExists) return {Kind::Url, resolved};
    if (resolved.rfind(PROMO_CODE_PREFIX, 0) == 0) return {Kind::PromoCode, resolved.substr(PROMO_CODE_PREFIX.size())};
    return {Kind::LobbyOperation, resolved};
}

InfoEventLink InfoEventLink::Resolve(const std::string& link) {
    return Classify(LocalizationUtils::LocalizeText(link), LobbyLinks::Current() != nullptr);
}

std::function<void()> InfoEventLink::Action() const {
    switch (kind) {
        case Kind::Url:
            return [url = value] { KorvaneServer::ClientServices::UrlOpener().OpenURL(url); };
        case Kind::LobbyOperation:
            // Copies the name, so the callable can outlive the link, and fetches the controller
            // when called, so one removed meanwhile is not used.
            return [name = value] {
                if (ILobbyLinks* links = LobbyLinks::Current()) links->InvokeOperation(name);
            };
        case Kind::PromoCode: break;
    }
    return [] {};
}

}  // namespace KorvaneCommon::UI
