/*
 * Answers offer-wall requests out of a map of balances held in memory. Balance queries and
 * spending fail until Connect has been called, while placements work either way. Placement
 * requests and spending raise their events inside the call; a balance query made while a world
 * runs leaves a due time in _balanceDue instead, and the driver object's Update tells the balances
 * once it has passed. Placements raise their events through a reference to the wall that made
 * them, so the wall must outlive them.
 */
#include "services/ads/LocalOfferwall.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/NativeDialogs.h"

namespace KorvaneCommon::Ads {

namespace {

IOfferwallSdk* g_currentOfferwall = nullptr;

// The wall's object: it tells the balances that came due on every frame.
class LocalOfferwallDriver : public korv::engine::Behaviour {
public:
    LocalOfferwall* wall = nullptr;
    void Update() override {
        if (wall) wall->Update();
    }
};

class LocalPlacement : public IOfferwallPlacement {
public:
    LocalPlacement(LocalOfferwall& wall, std::string name) : _wall(wall), _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    void RequestContent() override {
        Log::Debug("offerwall: content asked for " + _name);
        // Set before the events, so a handler that shows the content from contentReady finds it
        // available.
        _available = true;
        _wall.requestSuccess.Invoke(this);
        _wall.contentReady.Invoke(this);
    }
    bool IsContentAvailable() const override { return _available; }
    void ShowContent() override {
        // One request pays for one showing: the flag is spent below, and a second call without a
        // new request does nothing.
        if (!_available) return;
        _available = false;
        // The dialog may outlive the placement: it tells the wall only while the wall is the process's.
        korv::engine::NativeDialogs::ShowAlert(LocalOfferwall::CONTENT_TITLE, _wall.ContentText(), {"OK"},
                                               [wall = &_wall, name = _name](int) {
                                                   Log::Debug("offerwall: content closed for " + name);
                                                   // The placement may be gone when the dialog closes,
                                                   // so handlers get null here and must allow for it.
                                                   wall->contentDismissed.Invoke(nullptr);
                                               });
        _wall.contentShown.Invoke(this);
    }

private:
    LocalOfferwall& _wall;
    std::string _name;
    bool _available = false;
};

}  // namespace

IOfferwallSdk& OfferwallSdk::Current() { return g_currentOfferwall ? *g_currentOfferwall : LocalOfferwall::Process(); }

IOfferwallSdk* OfferwallSdk::SetCurrent(IOfferwallSdk* sdk) { return std::exchange(g_currentOfferwall, sdk); }

LocalOfferwall& LocalOfferwall::Process() {
    static LocalOfferwall wall;
    return wall;
}

std::optional<LocalOfferwall::Balances> LocalOfferwall::BalancesOfOption(const std::string& option) {
    Balances balances;
    size_t start = 0;
    // The bound includes the size so that an empty last item is seen and refused. In
    // "gold=5,parts=10" (15 characters) the items span 0 to 6 and 7 to 15, then start becomes 16
    // and the loop ends; "gold=5," returns at 7 with an empty item and fails, as does an empty
    // option.
    while (start <= option.size()) {
        const size_t end = std::min(option.find(',', start), option.size());
        const std::string item = option.substr(start, end - start);
        const size_t equals = item.find('=');
        if (equals == 0 || equals == std::string::npos) return std::nullopt;
        const std::string name = item.substr(0, equals);
        const std::string number = item.substr(equals + 1);
        int32_t value = -1;
        const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // from_chars stops at the first character it can't use, so the end check refuses "5x";
        // 2147483648 overflows int32_t and comes back as an error.
        if (number.empty() || error != std::errc() || at != number.data() + number.size() || value < 0) return std::nullopt;
        if (!balances.emplace(name, value).second) return std::nullopt;
        start = end + 1;
    }
    return balances;
}

void LocalOfferwall::Connect(const std::string& connectKey) {
    Log::Debug(std::string("offerwall: connecting, key ") + (connectKey.empty() ? "none" : "set"));
    _connected = true;
    connectSuccess.Invoke();
}

std::unique_ptr<IOfferwallPlacement> LocalOfferwall::CreatePlacement(const std::string& name) {
    return std::make_unique<LocalPlacement>(*this, name);
}

LocalOfferwall::~LocalOfferwall() {
    if (korv::engine::GameObject* driver = _driver.get())
        if (auto* d = driver->GetComponent<LocalOfferwallDriver>()) d->wall = nullptr;
}

void LocalOfferwall::GetBalance() {
    if (!_connected) {
        balanceFailure.Invoke("not connected");
        return;
    }
    korv::engine::World* world = korv::engine::World::CurrentOrNull();
    // No world means no frames to drive Update, so the answer is given in the call.
    if (!world) {
        TellBalances();
        return;
    }
    _balanceDue.push_back(korv::engine::Time::realtimeSinceStartup() + BALANCE_SECONDS);
    if (_driver.get()) return;
    korv::engine::GameObject* driver = world->CreateGameObject("~LocalOfferwall");
    world->DontDestroyOnLoad(driver);
    driver->AddComponent<LocalOfferwallDriver>()->wall = this;
    _driver = korv::engine::Ref<korv::engine::GameObject>(driver);
}

// Every query waits equally long, so the due times stand in order and counting can stop at the
// first later one: of 11.0 and 11.4, one is due at 11.1.
void LocalOfferwall::Update() {
    const float now = korv::engine::Time::realtimeSinceStartup();
    size_t due = 0;
    while (due < _balanceDue.size() && _balanceDue[due] <= now) ++due;
    if (due == 0) return;
    // Removed before the telling, because a handler may ask for the balance again, which adds to
    // this vector.
    _balanceDue.erase(_balanceDue.begin(), _balanceDue.begin() + static_cast<std::ptrdiff_t>(due));
    for (size_t i = 0; i < due; ++i) TellBalances();
}

// Raises one event per currency, in order of name; with no currencies nothing is raised.
void LocalOfferwall::TellBalances() {
    // A handler may spend while the balances are told.
    const Balances told = _balances;
    for (const auto& [currency, balance] : told) balanceAnswer.Invoke(currency, balance);
}

void LocalOfferwall::Spend(const std::string& currency, int32_t amount) {
    auto found = _balances.find(currency);
    // A negative amount would raise the balance, so it is refused; zero succeeds. From 30,
    // spending 20 answers with the 10 left, and spending 31 fails with the balance unchanged.
    if (!_connected || found == _balances.end() || amount < 0 || found->second < amount) {
        spendFailure.Invoke("cannot spend " + std::to_string(amount) + " " + currency);
        return;
    }
    found->second -= amount;
    spendAnswer.Invoke(currency, found->second);
}

std::string LocalOfferwall::ContentText() const {
    std::string text;
    for (const auto& [currency, balance] : _balances) text += currency + ": " + std::to_string(balance) + "\n";
    return text.empty() ? "No offers" : text.substr(0, text.size() - 1);
}

}  // namespace KorvaneCommon::Ads
