/*
 * Decides from the account's last mission and campaign state whether each of the two shop variants
 * is open, and shows the result on the lobby button. ComputeAvailability holds the rule;
 * UpdateAvailability stores its answer in the two flags, and the instance queries refresh those
 * flags before they answer. The beginners' time limit is applied separately on top, so the stored
 * flag alone does not mean that shop is open. The info-event check is static: it goes straight to
 * the rule and leaves the flags untouched.
 */
#include "lobby/VexitesShop.h"

#include "account/AccountData.h"
#include "account/ContentBlocker.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "lobby/ShopTimers.h"

namespace engine = korv::engine;

namespace {

// Widened before the multiplication: day 25000 is 2160000000 seconds, more than an int32_t holds.
int64_t NoobEndSeconds() { return static_cast<int64_t>(GameParameters::vexitesUnlockNoobOfferEndDay) * 86400; }

}  // namespace

void VexitesShop::RegisterType() {
    engine::ComponentTypes::Register<VexitesShop>("VexitesShop")
        .Field("saleLeftTime", &VexitesShop::saleLeftTime)
        .Field("lobbyTimer", &VexitesShop::lobbyTimer);
}

VexitesShop::Availability VexitesShop::ComputeAvailability() {
    Availability open;
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!account) return open;
    const int32_t missionId = UtilitesAccount::FindLastMission(*account);
    // No last mission, or one missing from the table, counts as chapter 0 and so as a beginner.
    const auto* mission = missionId != 0 ? KorvaneServer::GameData::MissionsDB::TryGet(missionId) : nullptr;
    const int32_t chapter = mission ? mission->chapter : 0;
    if (chapter > 4) return open;
    if (chapter <= 1) open.noob = ContentBlocker::IsContentAvailable(ContentBlocker::BlockableContent::VexitesForNoobs);
    open.veteran = account->IsMainCampaignCompleted();
    return open;
}

void VexitesShop::UpdateAvailability() {
    const Availability open = ComputeAvailability();
    _isNoobShopAvailable = open.noob;
    _isVeteranShopAvailable = open.veteran;
}

bool VexitesShop::IsNoobShopAvailableByTime() {
    // An end day of 0 means the offer has no time limit.
    return GameParameters::vexitesUnlockNoobOfferEndDay == 0 || ShopClockSeconds() < NoobEndSeconds();
}

bool VexitesShop::IsNoobShopAvailable() {
    UpdateAvailability();
    return _isNoobShopAvailable && IsNoobShopAvailableByTime();
}

bool VexitesShop::IsVeteranShopAvailable() {
    UpdateAvailability();
    return _isVeteranShopAvailable;
}

void VexitesShop::UpdateLobbyButton() {
    ::UITimer* timer = lobbyTimer.get();
    if (!timer) return;
    const bool noob = IsNoobShopAvailable();
    // Reads the flag directly because the call above has just refreshed both.
    const bool veteran = _isVeteranShopAvailable;
    if (!noob && !veteran) {
        timer->gameObject()->SetActive(false);
        return;
    }
    const int64_t now = ShopClockSeconds(), end = NoobEndSeconds();
    // With no end day, end is 0 and this test fails, so the button shows without a countdown. When
    // both variants are open, the beginners' countdown takes precedence.
    if (noob && now < end) {
        timer->Show(now, static_cast<int32_t>(end - now), nullptr, std::nullopt);
        return;
    }
    timer->gameObject()->SetActive(true);
    if (engine::UILabel* label = timer->label.get()) label->gameObject()->SetActive(false);
    timer->StopCounting();
}

void VexitesShop::OnShow() {
    if (ShopSaleLeftTime* sale = saleLeftTime.get(); sale && GameParameters::vexitesUnlockNoobOfferEndDay > 0)
        sale->SetSaleEndDay(GameParameters::vexitesUnlockNoobOfferEndDay);
}

bool VexitesShop::IsVexitesNoobInfoEvent(const std::string& id) { return id.starts_with(NOOB_EVENT_PREFIX); }

bool VexitesShop::IsVexitesVeteranInfoEvent(const std::string& id) { return id.starts_with(VETERAN_EVENT_PREFIX); }

bool VexitesShop::IsVexitesInfoEvent(const std::string& id) {
    return IsVexitesNoobInfoEvent(id) || IsVexitesVeteranInfoEvent(id);
}

bool VexitesShop::NeedToShowInfoEvent(const std::string& id) {
    const Availability open = ComputeAvailability();
    if (IsVexitesNoobInfoEvent(id)) return open.noob && IsNoobShopAvailableByTime();
    if (IsVexitesVeteranInfoEvent(id)) return open.veteran;
    return false;
}
