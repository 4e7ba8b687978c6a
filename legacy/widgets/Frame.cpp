/*
 * Gives a screen its surrounding frame: places to attach content, buttons to wire up, cash labels,
 * look variants and a help button. Most methods act on references filled in through the registered
 * fields and do nothing when the one they need is missing. Cash amounts come from the session
 * account at each update. The help part keeps its state in the preferences: ShowHelpButton reads
 * whether help was seen, OnHelpClick records it and then runs the callback that ShowHelpButton
 * stored.
 */
#include "legacy/widgets/Frame.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/widgets/ButtonReference.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

namespace korv::engine {
// Makes the nested label list readable as a record, so that cashLabelsSets can be registered as a
// field; it has to stand before RegisterType.
template <>
struct FieldCodec<::Frame::CashLabelsSet> : RecordCodec<::Frame::CashLabelsSet> {
    using S = ::Frame::CashLabelsSet;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("cashLabels", &S::cashLabels)};
        return members;
    }
};
}  // namespace korv::engine

void Frame::RegisterType() {
    using F = Frame;
    engine::ComponentTypes::Register<F>("OldToolkit.Frame")
        .Field("topCeneter", &F::topCeneter)
        .Field("leftButton", &F::leftButton)
        .Field("leftButton2", &F::leftButton2)
        .Field("rightButton", &F::rightButton)
        .Field("background", &F::background)
        .Field("panel", &F::panel)
        .Field("corners", &F::corners)
        .Field("cashOverlay", &F::cashOverlay)
        .Field("cashLabelsSets", &F::cashLabelsSets)
        .Field("variant2ToEnable", &F::variant2ToEnable)
        .Field("variant2ToDisable", &F::variant2ToDisable)
        .Field("variant3ToEnable", &F::variant3ToEnable)
        .Field("variant3ToDisable", &F::variant3ToDisable)
        .Field("variant4ToEnable", &F::variant4ToEnable)
        .Field("variant4ToDisable", &F::variant4ToDisable)
        .Field("variant5ToEnable", &F::variant5ToEnable)
        .Field("variant5ToDisable", &F::variant5ToDisable)
        .Field("hexBorder", &F::hexBorder)
        .Field("shopButton", &F::shopButton)
        .Field("helpButton", &F::helpButton)
        .Message("OnShopClick", &F::OnShopClick)
        .Message("OnHelpClick", &F::OnHelpClick);
}

void Frame::AttachToCorner(int index, engine::GameObject* obj) {
    // The negative test comes before the cast, which would turn -1 into a huge index. A corner
    // entry may itself be empty, hence the second test below.
    if (index < 0 || static_cast<size_t>(index) >= corners.size() || !obj) return;
    if (engine::Transform* corner = corners[static_cast<size_t>(index)].get()) UtilitesScene::ParentTo(obj, corner);
}

void Frame::AttachToCenter(engine::GameObject* obj) {
    if (obj && topCeneter) UtilitesScene::ParentTo(obj, topCeneter.get());
}

void Frame::AttachToPanel(engine::GameObject* obj) {
    if (obj && panel) UtilitesScene::ParentTo(obj, panel->transform());
}

// Looks for the tween on the top centre's own object and does nothing without one. Callbacks are
// appended, so adding the same listener twice makes two entries.
void Frame::AddOnFinishedListener(engine::Behaviour* listener, const std::string& method) {
    if (!listener || method.empty() || !topCeneter) return;
    if (auto* tween = topCeneter->gameObject()->GetComponent<engine::UITweener>())
        tween->finishCallbacks.emplace_back(listener, method);
}

void Frame::SetLeftButtonListener(engine::GameObject* listener, const std::string& method) {
    SetButtonClickListenert(leftButton.get(), listener, method);
}

void Frame::SetLeftButtonListener2(engine::GameObject* listener, const std::string& method) {
    SetButtonClickListenert(leftButton2.get(), listener, method);
}

void Frame::SetRightButtonListener(engine::GameObject* listener, const std::string& method) {
    SetButtonClickListenert(rightButton.get(), listener, method);
}

void Frame::SetButtonClickListenert(ButtonReference* button, engine::GameObject* listener, const std::string& method) {
    // An incomplete request leaves the button as it was: it neither clears an earlier target nor
    // switches the object on.
    if (!button || !listener || method.empty()) return;
    button->target = listener;
    button->targetFunction = method;
    UIUtils::SetActive(button->gameObject(), true);
}

void Frame::SetBackgroundAlpha(float alpha) {
    if (background) background->alpha = alpha;
}

// Switches both the object and the widget, so a background whose widget was disabled on its own
// also comes back.
void Frame::SetBackgroundVisible(bool visible) {
    if (!background) return;
    background->gameObject()->SetActive(visible);
    background->SetEnabled(visible);
}

// Disabling comes first, so an object named in both lists ends up on. Nothing of an earlier
// variant is undone: going from variant 2 to variant 3 changes only what the lists of variant 3
// name.
void Frame::SwitchToVariant(const Objects& toEnable, const Objects& toDisable) {
    for (const auto& object : toDisable) UIUtils::SetActive(object.get(), false);
    for (const auto& object : toEnable) UIUtils::SetActive(object.get(), true);
}

void Frame::SwitchToVariant2() { SwitchToVariant(variant2ToEnable, variant2ToDisable); }
void Frame::SwitchToVariant3() { SwitchToVariant(variant3ToEnable, variant3ToDisable); }
void Frame::SwitchToVariant4() { SwitchToVariant(variant4ToEnable, variant4ToDisable); }
void Frame::SwitchToVariant5() { SwitchToVariant(variant5ToEnable, variant5ToDisable); }

void Frame::ShowCashPanel() {
    UIUtils::SetActive(cashOverlay.get(), true);
    // The first fill after showing the overlay is made without the effect.
    UpdateCash(false);
}

// Each set is filled up to the shorter of its labels and the account's cash slots: with 3 labels
// and 5 slots, slots 0 to 2 are shown. Labels beyond the slots keep their text. Without an overlay
// or an account nothing is updated.
void Frame::UpdateCash(bool withEffect) {
    if (!cashOverlay) return;
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!account) return;
    for (const CashLabelsSet& set : cashLabelsSets)
        for (size_t k = 0; k < set.cashLabels.size() && k < account->cash.size(); ++k)
            UIUtils::UpdateCashLabel(set.cashLabels[k].get(), account->cash[k], withEffect, static_cast<int32_t>(k));
}

void Frame::SetShopButtonVisible(bool visible) {
    if (shopButton) shopButton->SetActive(visible);
}

void Frame::SetHelpButtonVisible(bool visible) {
    if (helpButton) helpButton->SetActive(visible);
}

void Frame::SetHexBorderVisible(bool visible) { UIUtils::SetActive(hexBorder.get(), visible); }

// Built from the object's name: a frame named "Lobby" uses "Lobby_help_seen". Frames of the same
// name share the mark, and renaming the object makes its help count as unseen again.
std::string Frame::HelpSeenKey() const { return gameObject()->name() + "_help_seen"; }

// The search passes true to include inactive objects, so the animation is found even after it was
// hidden.
engine::GameObject* Frame::AttentionAnimation() const {
    const auto* tween = helpButton ? helpButton->GetComponentInChildren<engine::UITweener>(true) : nullptr;
    return tween ? tween->gameObject() : nullptr;
}

// Replaces any earlier callback. The animation is only ever switched off here, never on, so for
// unseen help it stays in whatever state it already has.
void Frame::ShowHelpButton(std::function<void()> callback) {
    UIUtils::SetActive(helpButton.get(), true);
    _helpButtonCallback = std::move(callback);
    if (korv::Preferences::Current().GetInt(HelpSeenKey(), 0) != 0)
        if (engine::GameObject* attention = AttentionAnimation()) attention->SetActive(false);
}

void Frame::OnHelpClick() {
    korv::Preferences& preferences = korv::Preferences::Current();
    // The mark is written and saved on the first click only, and before the callback runs, so it
    // is kept whatever the callback does.
    if (preferences.GetInt(HelpSeenKey(), 0) == 0) {
        preferences.SetInt(HelpSeenKey(), 1);
        preferences.Save();
        if (engine::GameObject* attention = AttentionAnimation()) attention->SetActive(false);
    }
    // Runs on every click, not just the first. The test is needed because calling an empty
    // std::function throws.
    if (_helpButtonCallback) _helpButtonCallback();
}
