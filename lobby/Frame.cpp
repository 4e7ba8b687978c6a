/*
 * Runs the frame around a lobby screen, working on references filled in through the names given in
 * RegisterType. A screen calls SetupSpecialMessages before asking for the widget, ShowCashPanel to
 * reveal and fill the labels, and ShowHelpButton to hand over the action of a help click. Whether
 * help was used lives in the preferences, not in the frame, so it outlasts the object. The
 * visibility setters and attach calls skip a missing reference, which lets a frame leave out parts
 * it does not need.
 */
#include "lobby/Frame.h"

#include <optional>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "lobby/TimedNotice.h"
#include "shell/ApplicationWrapper.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace korv::engine {
// Lets the nested label sets be read as records. It stands ahead of RegisterType because an
// explicit specialisation must be declared before its first use, here by the _cashLabelsSets
// field.
template <>
struct FieldCodec<KorvaneCommon::UI::Frame::CashLabelsSet> : RecordCodec<KorvaneCommon::UI::Frame::CashLabelsSet> {
    using C = KorvaneCommon::UI::Frame::CashLabelsSet;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("cashLabels", &C::cashLabels)};
        return members;
    }
};
}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// Energy and PvP tokens have no place in a frame.
bool IsHiddenCashSlot(size_t index) { return index == 2 || index == 3; }

// With either side missing, the object stays under its present parent.
void ParentTo(engine::GameObject* object, engine::Transform* parent) {
    if (object && parent) UtilitesScene::ParentTo(object, parent);
}

}  // namespace

void Frame::RegisterType() {
    engine::ComponentTypes::Register<Frame>("KorvaneCommon.UI.Frame")
        .Field("_topCeneterContainer", &Frame::_topCeneterContainer)
        .Field("_leftButton", &Frame::_leftButton)
        .Field("_rightButton", &Frame::_rightButton)
        .Field("_background", &Frame::_background)
        .Field("_panelTransform", &Frame::_panelTransform)
        .Field("_topLeftCorner", &Frame::_topLeftCorner)
        .Field("_topRightCorner", &Frame::_topRightCorner)
        .Field("_bottomLeftCorner", &Frame::_bottomLeftCorner)
        .Field("_bottomRightCorner", &Frame::_bottomRightCorner)
        .Field("_cashOverlay", &Frame::_cashOverlay)
        .Field("_cashLabelsSets", &Frame::_cashLabelsSets)
        .Field("_hexBorder", &Frame::_hexBorder)
        .Field("_shopButton", &Frame::_shopButton)
        .Field("_helpButton", &Frame::_helpButton)
        .Field("_specialMessage", &Frame::_specialMessage)
        .Field("_specialMessageNarrow", &Frame::_specialMessageNarrow)
        .Field("_canvasGroup", &Frame::_canvasGroup)
        .Message("AnimationFinish", &Frame::AnimationFinish)
        .Message("OnHelpClick", &Frame::OnHelpClick)
        .Message("OnShopClick", &Frame::OnShopClick);
}

engine::Button* Frame::LeftButton() const { return _leftButton.get(); }

engine::Button* Frame::RightButton() const { return _rightButton.get(); }

// On a narrow screen this can be null until SetupSpecialMessages has filled in the fallback.
SpecialMessage* Frame::GetSpecialMessage() const {
    return ApplicationWrapper::IsNarrowScreen() ? _specialMessageNarrow.get() : _specialMessage.get();
}

void Frame::SetupSpecialMessages(SwitchableScreenTypes type) {
    if (SpecialMessage* wide = _specialMessage.get()) {
        wide->SetSwitchableScreen(type);
        wide->Hide(true);
    }
    if (SpecialMessage* narrow = _specialMessageNarrow.get()) {
        narrow->SetSwitchableScreen(type);
        narrow->Hide(true);
    } else {
        // From here on both references name the same widget, so GetSpecialMessage gives it for
        // either screen shape, and a later setup runs over it twice.
        _specialMessageNarrow = _specialMessage;
    }
}

void Frame::ShowCashPanel() {
    UIUtils::SetActive(_cashOverlay.get(), true);
    UpdateCash();
}

// With five labels in a set, slots 0, 1 and 4 are written while 2 and 3 are switched off. Labels
// past the fifth are left alone, and an empty label reference is skipped without shifting the
// others, since the position is the cash slot.
void Frame::UpdateCash() {
    // A frame without a cash overlay leaves its labels untouched, even if sets are present.
    if (!_cashOverlay) return;
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    for (const CashLabelsSet& set : _cashLabelsSets) {
        for (size_t i = 0; i < set.cashLabels.size() && i < 5; ++i) {
            engine::Text* label = set.cashLabels[i].get();
            if (!label) continue;
            if (IsHiddenCashSlot(i)) {
                label->gameObject()->SetActive(false);
                continue;
            }
            // Without an account, or with fewer cash slots than labels, the label keeps its
            // present text; the hidden slots above are switched off either way.
            if (account && i < account->cash.size())
                UIUtils::UpdateCashLabel(label, account->cash[i], false, static_cast<int32_t>(i));
        }
    }
}

// A frame object named "Map" yields "Map_help_seen". Frames with the same object name share the
// flag, and renaming the object makes its help count as unused again.
std::string Frame::HelpSeenKey() const { return gameObject()->name() + "_help_seen"; }

void Frame::ShowHelpButton(std::function<void()> callback) {
    engine::GameObject* button = _helpButton.get();
    if (!button) return;
    UIUtils::SetActive(button, true);
    // Stored even when the button is hidden just below, so OnHelpClick still has an action if it
    // is called some other way. A frame without a help button returns earlier and keeps no
    // callback.
    _helpButtonCallback = std::move(callback);
    if (korv::Preferences::Current().GetInt(HelpSeenKey(), 0) != 0) button->SetActive(false);
}

// The first use writes the flag and saves at once; later ones only run the callback. The button is
// not hidden here: the flag takes effect at the next ShowHelpButton.
void Frame::OnHelpClick() {
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(HelpSeenKey(), 0) == 0) {
        preferences.SetInt(HelpSeenKey(), 1);
        preferences.Save();
    }
    if (_helpButtonCallback) _helpButtonCallback();
}

void Frame::OnShopClick(const std::string& source) {
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance()) lobby->OpenStore(source, std::nullopt);
}

void Frame::SetShopButtonVisible(bool visible) {
    if (engine::GameObject* button = _shopButton.get()) button->SetActive(visible);
}

// Sets the state directly without looking at the help-seen flag, so it can show a button that
// ShowHelpButton has hidden.
void Frame::SetHelpButtonVisible(bool visible) {
    if (engine::GameObject* button = _helpButton.get()) button->SetActive(visible);
}

void Frame::SetBackgroundVisible(bool visible) {
    if (engine::CanvasGroup* background = _background.get()) background->gameObject()->SetActive(visible);
}

// Changes only the opacity; the background object stays active or inactive as SetBackgroundVisible
// left it.
void Frame::SetBackgroundAlpha(float alpha) {
    if (engine::CanvasGroup* background = _background.get()) background->alpha = alpha;
}

void Frame::TogglePanelInteractivity(bool interactable) {
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->interactable = interactable;
}

// A value outside the four corners matches no case and moves nothing.
void Frame::AttachToCorner(FrameCorners corner, engine::GameObject* object) {
    switch (corner) {
        case FrameCorners::TOP_LEFT: ParentTo(object, _topLeftCorner.get()); break;
        case FrameCorners::TOP_RIGHT: ParentTo(object, _topRightCorner.get()); break;
        case FrameCorners::BOTTOM_LEFT: ParentTo(object, _bottomLeftCorner.get()); break;
        case FrameCorners::BOTTOM_RIGHT: ParentTo(object, _bottomRightCorner.get()); break;
    }
}

void Frame::AttachToCenter(engine::GameObject* object) { ParentTo(object, _topCeneterContainer.get()); }

void Frame::AttachToPanel(engine::GameObject* object) { ParentTo(object, _panelTransform.get()); }

// Registered as a message, so it can be reached by name; it passes the event on to handlers added
// through AddOnAnimationFinished.
void Frame::AnimationFinish() {
    if (OnAnimationFinished.Count() > 0) OnAnimationFinished.Invoke();
}

}  // namespace KorvaneCommon::UI
