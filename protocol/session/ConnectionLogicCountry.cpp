// The account's country from the lookup service, for an Authorize answer
// that left it empty: up to five tries, each after a short delay.

#include "core/Log.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

std::string ConnectionLogic::CountryLookupUrl(const std::string& ip) {
    return countryLookupHost + "/external/api/ip2country?ip=" + korv::HttpClient::EscapeQueryValue(ip);
}

// Replacing the whole record drops an earlier lookup along with its request and try count. The
// first request also waits CONNECTION_DELAY.
void ConnectionLogic::StartCountryLookup(const std::string& ip) {
    country_ = CountryLookup();
    country_.running = true;
    country_.ip = ip;
    country_.wait = CONNECTION_DELAY;
}

// Runs one step per update. With no request held it counts down the delay, and with one held it
// polls until that is done.
void ConnectionLogic::UpdateCountryLookup(float deltaSeconds) {
    CountryLookup& lookup = country_;
    if (!lookup.running) return;
    if (!lookup.request) {
        lookup.wait -= deltaSeconds;
        if (lookup.wait > 0) return;
        ++lookup.tries;
        lookup.request = korv::HttpClient::Current().Get(CountryLookupUrl(lookup.ip), COUNTRY_LOOKUP_TIMEOUT_SECONDS);
        return;
    }
    if (!lookup.request->IsDone()) return;
    // The result is copied out before the request is released. The empty handle is what sends the
    // next update back to the waiting branch.
    const korv::HttpGetResult result = lookup.request->Result();
    lookup.request.reset();
    if (!result.failed) {
        // An undefined country still counts as an answer: the account stays as it was and no
        // further try follows.
        if (result.body != UNDEFINED_COUNTRY_GEOIPMANAGER_TEXT)
            if (GameData::AccountData* account = ServerRequest::account()) account->country = result.body;
        lookup.running = false;
        return;
    }
    // Tries are counted when a request starts, so the failure of the last permitted one ends the
    // lookup here.
    if (lookup.tries >= MAX_COUNTRY_IDENTIFY_CONNECTION_TRIES) {
        Log::Warning("The country of the account could not be found: " + result.error);
        lookup.running = false;
        return;
    }
    lookup.wait = CONNECTION_DELAY;
}

}  // namespace KorvaneServer
