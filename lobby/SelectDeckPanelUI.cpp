/*
 * Shows an armour's decks as selectable rows and fades the panel in and out. Setup clears the
 * ready flag and starts a routine that ends in FillRows, which sets the flag again; Show is
 * refused before that and during a fade-out. Both ways of hiding end in FinishHiding, at once or
 * when the fade completes. A picked row comes back through its event to SelectDeckForArmor, which
 * updates rows, account and server before telling listeners. Callbacks hold a Ref to the panel and
 * test it, since a click or tween may arrive after the panel is gone.
 */
#include "lobby/SelectDeckPanelUI.h"

#include <cmath>

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "lobby/LobbyUI.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;

void SelectDeckPanelUI::RegisterType() {
    engine::ComponentTypes::Register<SelectDeckPanelUI>("SelectDeckPanelUI")
        .Field("_deckSelectionItemPrefab", &SelectDeckPanelUI::_deckSelectionItemPrefab)
        .Field("_canvasGroup", &SelectDeckPanelUI::_canvasGroup)
        .Field("_headerLable", &SelectDeckPanelUI::_headerLable)
        .Field("_deckSelectionItemsContent", &SelectDeckPanelUI::_deckSelectionItemsContent)
        .Field("_rectTransform", &SelectDeckPanelUI::_rectTransform)
        .Field("_closePanelButtons", &SelectDeckPanelUI::_closePanelButtons)
        .Field("_fadeAnimationDuration", &SelectDeckPanelUI::_fadeAnimationDuration)
        .Field("_decksBottomOffset", &SelectDeckPanelUI::_decksBottomOffset);
}

// Call once per panel: each call adds another listener to the close buttons. The account is
// borrowed, not owned, so it must outlive the panel's use of it.
void SelectDeckPanelUI::Init(AccountData* account) {
    _account = account;
    const engine::Ref<SelectDeckPanelUI> self(this);
    for (const engine::Ref<GameButtonUI>& close : _closePanelButtons)
        if (close && close->Button())
            close->Button()->onClick.AddListener([self] {
                if (SelectDeckPanelUI* panel = self.get()) panel->HidePanel(true);
            });
}

// Dropping the ready flag first keeps Show from presenting the previous armour's rows while the
// routine is pending.
void SelectDeckPanelUI::Setup(ArmorType armor) {
    _selectedArmor = armor;
    _isSetupped = false;
    // The lobby controller runs the routine so that it goes on while the panel is hidden; a panel outside a
    // lobby scene runs it itself.
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->StartCoroutine(BuildRows(engine::Ref<SelectDeckPanelUI>(this)));
    else
        StartCoroutine(BuildRows(engine::Ref<SelectDeckPanelUI>(this)));
}

// Static, with the panel passed as a Ref by value, so the suspended routine holds no bare this.
// The Ref is read again after the wait because the panel may have been destroyed meanwhile. The
// wait lasts one end of frame, not the whole fade-out.
engine::Routine SelectDeckPanelUI::BuildRows(engine::Ref<SelectDeckPanelUI> panel) {
    if (panel && panel->_isHiding) co_await engine::WaitForEndOfFrame{};
    if (SelectDeckPanelUI* p = panel.get()) p->FillRows();
}

DeckSelectionItemUI* SelectDeckPanelUI::CreateRow() {
    DeckSelectionItemUI* prefab = _deckSelectionItemPrefab.get();
    if (!prefab) return nullptr;
    engine::Transform* parent = _deckSelectionItemsContent ? _deckSelectionItemsContent.get() : transform();
    DeckSelectionItemUI* row = gameObject()->world().Instantiate(prefab, parent);
    row->Init();
    const engine::Ref<SelectDeckPanelUI> self(this);
    // The row reports just a deck id; the armour it belongs to is the panel's _selectedArmor.
    row->OnDeckChoosen.Add([self](int32_t deckId) {
        if (SelectDeckPanelUI* panel = self.get()) panel->SelectDeckForArmor(deckId);
    });
    return row;
}

void SelectDeckPanelUI::FillRows() {
    std::vector<const AccountData::AccountDeck*> decks;
    if (_account) decks = static_cast<const AccountData*>(_account)->GetArmorDecks(_selectedArmor);
    // The list grows to the largest deck count seen and is not shrunk. With no prefab the loop
    // stops, and the code below works with the rows that exist.
    while (_deckSelectionItems.size() < decks.size()) {
        DeckSelectionItemUI* row = CreateRow();
        if (!row) break;
        _deckSelectionItems.emplace_back(row);
    }
    const AccountData::AccountDeck* current =
        _account ? static_cast<const AccountData*>(_account)->GetCurrentDeck(_selectedArmor) : nullptr;
    // With 5 rows kept from before and 3 decks now, rows 0 to 2 are filled and rows 3 and 4 are
    // switched off. The index check comes before decks[i] is read.
    for (size_t i = 0; i < _deckSelectionItems.size(); ++i) {
        DeckSelectionItemUI* row = _deckSelectionItems[i].get();
        if (!row) continue;
        const bool shown = i < decks.size();
        row->gameObject()->SetActive(shown);
        if (shown) row->Setup(decks[i]->id, decks[i]->name, current && current->id == decks[i]->id);
    }
    if (engine::RectTransform* panelRect = _rectTransform.get()) {
        // The height counts decks, not rows, so hidden rows take no space. With the content at y
        // -80, rows 100 high, 3 decks and a bottom offset of 20, it is 80 + 300 + 20 = 400. The
        // absolute value is needed because the content may lie below its parent's origin.
        const float contentY = _deckSelectionItemsContent ? std::fabs(_deckSelectionItemsContent->localPosition().y) : 0;
        DeckSelectionItemUI* prefab = _deckSelectionItemPrefab.get();
        const float rowHeight = prefab && prefab->RectTransform() ? prefab->RectTransform()->rect().height : 0;
        panelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                             contentY + rowHeight * static_cast<float>(decks.size()) + _decksBottomOffset);
    }
    _isSetupped = true;
}

// Close buttons take clicks when the fade-in has completed, or at once when there is no canvas
// group to fade.
void SelectDeckPanelUI::Show() {
    if (!_isSetupped || _isHiding) return;
    _isActive = true;
    gameObject()->SetActive(true);
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        SetCloseButtonsReceiveClicks(true);
        return;
    }
    group->alpha = 0;
    const engine::Ref<SelectDeckPanelUI> self(this);
    engine::Tweens::FadeTo(group, 1, _fadeAnimationDuration).OnComplete([self] {
        if (SelectDeckPanelUI* panel = self.get()) panel->SetCloseButtonsReceiveClicks(true);
    });
}

void SelectDeckPanelUI::HidePanel(bool isAnimated) {
    if (_isHiding) return;
    // Must run before _isActive is cleared, as the argument reads it: an animated hide of a shown
    // panel sends false, of a panel not shown true.
    OnPanelHidingStart.Invoke(isAnimated && !_isActive);
    _isActive = false;
    engine::CanvasGroup* group = _canvasGroup.get();
    // Stops a fade-in that may still be running, so that it does not work against the fade-out on
    // the same group.
    if (group) engine::Tweens::Kill(group);
    if (!isAnimated || !group) {
        FinishHiding();
        return;
    }
    _isHiding = true;
    const engine::Ref<SelectDeckPanelUI> self(this);
    engine::Tweens::FadeTo(group, 0, _fadeAnimationDuration).OnComplete([self] {
        if (SelectDeckPanelUI* panel = self.get()) panel->FinishHiding();
    });
}

// Common end of both ways of hiding. Clearing _isHiding lets Show and HidePanel work again.
void SelectDeckPanelUI::FinishHiding() {
    gameObject()->SetActive(false);
    SetCloseButtonsReceiveClicks(false);
    _isHiding = false;
}

void SelectDeckPanelUI::SetCloseButtonsReceiveClicks(bool receive) {
    for (const engine::Ref<GameButtonUI>& close : _closePanelButtons)
        if (close)
            if (engine::CanvasGroup* group = close->CanvasGroup()) {
                group->interactable = receive;
                group->blocksRaycasts = receive;
            }
}

void SelectDeckPanelUI::LocalizeTexts(const std::string&) {
    if (engine::Text* header = _headerLable.get()) header->SetText(LocalizationUtils::LocalizeText(HEADER_KEY));
}

// The rows switch at once, without a rebuild. The event comes last, so its listeners already find
// the new deck in the account.
void SelectDeckPanelUI::SelectDeckForArmor(int32_t deckId) {
    if (deckId < 1) return;
    for (const engine::Ref<DeckSelectionItemUI>& row : _deckSelectionItems)
        if (row) row->ToggleCurrentDeckSwitcher(row->DeckId() == deckId);
    if (_account) _account->SetCurrentDeckAndGetArmorType(deckId);
    KorvaneServer::ServerRequest::SelectCurrentDeck(deckId, nullptr);
    OnDeckSelected.Invoke(_selectedArmor);
}

// The tween is killed and the row and button callbacks are dropped. RemoveAllListeners also takes
// off listeners that others added to the close buttons.
void SelectDeckPanelUI::OnDestroy() {
    if (engine::CanvasGroup* group = _canvasGroup.get()) engine::Tweens::Kill(group);
    for (const engine::Ref<DeckSelectionItemUI>& row : _deckSelectionItems)
        if (DeckSelectionItemUI* r = row.get()) {
            r->OnDeckChoosen.Clear();
            r->ClearData();
        }
    for (const engine::Ref<GameButtonUI>& close : _closePanelButtons)
        if (close && close->Button()) close->Button()->onClick.RemoveAllListeners();
}

}  // namespace KorvaneCommon::UI
