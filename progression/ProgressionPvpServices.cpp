/*
 * Forwards PvP screen calls to the components that do the work. The class keeps no state: the
 * target is looked up again on each call, by GetComponent on the given object or by a cast of the
 * given controller. When the lookup fails the call does nothing, or answers false for the
 * readiness question.
 */
#include "progression/ProgressionPvpServices.h"

#include "engine/GameObject.h"
#include "progression/PvpRatingAvatar.h"
#include "progression/PvpRatingDialogController.h"
#include "progression/PvpRatingDialogUI.h"
#include "progression/RulesPanelView.h"

namespace {

// The cast gives null for any other implementation of the interface. IsRatingDialogInited then
// answers false, ShowRatingDialog does nothing and InitRulesPanel passes no config.
KorvaneCommon::UI::PvpRatingDialogController* PvpRatingController(IPvpRatingDialogController& controller) {
    return dynamic_cast<KorvaneCommon::UI::PvpRatingDialogController*>(&controller);
}

KorvaneCommon::UI::PvpRatingAvatar* RatingAvatarOn(korv::engine::GameObject& avatar) {
    return avatar.GetComponent<KorvaneCommon::UI::PvpRatingAvatar>();
}

}  // namespace

void ProgressionPvpServices::SetupRatingAvatar(korv::engine::GameObject& avatar,
                                               const KorvaneServer::GameData::AccountData& account) {
    // The address picks the overload of Setup that takes an account pointer.
    if (auto* badge = RatingAvatarOn(avatar)) badge->Setup(&account);
}

void ProgressionPvpServices::SetupRatingAvatar(korv::engine::GameObject& avatar, const OpponentData& opponent) {
    if (auto* badge = RatingAvatarOn(avatar)) badge->Setup(opponent);
}

void ProgressionPvpServices::SetupRatingAvatar(korv::engine::GameObject& avatar, int32_t rating, int32_t league,
                                               int32_t rank, const std::string& accountName) {
    if (auto* badge = RatingAvatarOn(avatar)) badge->Setup(rating, league, rank, accountName);
}

void ProgressionPvpServices::SetRatingAvatarGems(korv::engine::GameObject& avatar, bool shown) {
    if (auto* badge = RatingAvatarOn(avatar)) badge->ToggleGems(shown);
}

void ProgressionPvpServices::SetRatingAvatarNameVisible(korv::engine::GameObject& avatar, bool visible) {
    if (auto* badge = RatingAvatarOn(avatar)) badge->SetNameVisible(visible);
}

bool ProgressionPvpServices::IsRatingDialogInited(IPvpRatingDialogController& controller) {
    const auto* rating = PvpRatingController(controller);
    return rating && rating->IsInited();
}

void ProgressionPvpServices::ShowRatingDialog(IPvpRatingDialogController& controller) {
    if (auto* rating = PvpRatingController(controller)) rating->Show();
}

void ProgressionPvpServices::ShowOlderRatingTable(korv::engine::GameObject& dialog, const LeagueIcons& icons) {
    auto* table = dialog.GetComponent<KorvaneCommon::UI::PvpRatingDialogUI>();
    if (!table) return;
    // The icons are handed over before Show, so the table has them when it opens.
    table->Init(icons);
    table->Show();
}

void ProgressionPvpServices::InitRulesPanel(korv::engine::GameObject& panel, IPvpRatingDialogController* controller,
                                            const KorvaneServer::GameData::AccountData* account) {
    auto* rules = panel.GetComponent<KorvaneCommon::UI::RulesPanelView>();
    if (!rules) return;
    // The controller is optional here, unlike in the dialog calls, so it is checked before it is
    // dereferenced.
    const auto* rating = controller ? PvpRatingController(*controller) : nullptr;
    // The panel is still initialised when there is no rating controller, with a null config. The
    // cast drops the constness of the account for this call, and a null account stays null.
    rules->Init(rating ? rating->GetPvpRatingConfig() : nullptr,
                const_cast<KorvaneServer::GameData::AccountData*>(account));
}

void ProgressionPvpServices::ShowRules(korv::engine::GameObject& panel) {
    if (auto* rules = panel.GetComponent<KorvaneCommon::UI::RulesPanelView>()) rules->ShowRules();
}

// The animated flag is passed on unchanged; the panel decides how to hide.
void ProgressionPvpServices::HideRules(korv::engine::GameObject& panel, bool animated) {
    if (auto* rules = panel.GetComponent<KorvaneCommon::UI::RulesPanelView>()) rules->HideRules(animated);
}

void ProgressionPvpServices::DisposeRulesPanel(korv::engine::GameObject& panel) {
    if (auto* rules = panel.GetComponent<KorvaneCommon::UI::RulesPanelView>()) rules->OnDispose();
}
