/*
 * Shows one slot with its prices and passes a confirmed choice on to the hero path dialog. Setup
 * must run first: it stores the slot that OnOpenClick later reads and decides whether the button
 * can be pressed. The dialog does not open the slot itself; it hides and hands over the slot's
 * DataId.
 */
#include "progression/HeroPathSlotOpenDialog.h"

#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/economy/PersonalTournamentState.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/HeroPathDialog.h"
#include "progression/HeroPathSlot.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void HeroPathSlotOpenDialog::RegisterType() {
    engine::ComponentTypes::Register<HeroPathSlotOpenDialog>("HeroPathSlotOpenDialog")
        .Field("_slot", &HeroPathSlotOpenDialog::_slot)
        .Field("_pointsPrice", &HeroPathSlotOpenDialog::_pointsPrice)
        .Field("_pointsLabel", &HeroPathSlotOpenDialog::_pointsLabel)
        .Field("_keysPrice", &HeroPathSlotOpenDialog::_keysPrice)
        .Field("_keysLabel", &HeroPathSlotOpenDialog::_keysLabel)
        .Field("_openButton", &HeroPathSlotOpenDialog::_openButton)
        .Message("Hide", &HeroPathSlotOpenDialog::Hide);
}

void HeroPathSlotOpenDialog::Awake() {
    if (!_openButton) return;
    const engine::Ref<HeroPathSlotOpenDialog> self(this);
    _openButton->onClick.AddListener([self] {
        if (HeroPathSlotOpenDialog* s = self.get()) s->OnOpenClick();
    });
}

// Fills the dialog without activating its object, so showing it is left to the caller.
void HeroPathSlotOpenDialog::Setup(const SlotData& slot) {
    if (HeroPathSlot* preview = _slot.get()) preview->SetData(slot);
    if (_pointsLabel) _pointsLabel->SetText(std::to_string(slot.Points));
    if (_pointsPrice) UIUtils::SetActive(_pointsPrice.get(), slot.Points > 0);
    if (_keysPrice) UIUtils::SetActive(_keysPrice.get(), slot.Keys > 0);
    if (_keysLabel) _keysLabel->SetText(std::to_string(slot.Keys));
    // Stored before the button check, so the slot is remembered even when no button is set.
    _slotData = slot;
    if (!_openButton) return;
    // Stays false without an account or a tournament, which leaves the button disabled. Both
    // prices must be covered: with 1 key and 300 points held, a slot costing 0 keys and 200 points
    // is affordable, but one costing 2 keys and 200 points is not. The result is computed once
    // here and does not follow later balance changes.
    bool affordable = false;
    if (const auto* account = SessionAccount::Get();
        account && account->PersonalTournaments() && !account->PersonalTournaments()->empty()) {
        const auto& tournament = account->PersonalTournaments()->front();
        affordable = tournament.Keys >= slot.Keys && tournament.Points >= slot.Points;
    }
    _openButton->SetInteractable(affordable);
}

void HeroPathSlotOpenDialog::Hide() { UIUtils::SetActive(gameObject(), false); }

void HeroPathSlotOpenDialog::OnOpenClick() {
    // Empty until the first Setup, so a click before it does nothing. Hide does not clear it.
    if (!_slotData) return;
    UIUtils::SetActive(gameObject(), false);
    if (korv::client::HeroPathDialog::IsExists()) korv::client::HeroPathDialog::Instance()->OpenSlot(_slotData->DataId);
}

}  // namespace KorvaneCommon::UI
