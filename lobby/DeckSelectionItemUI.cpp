/*
 * Drives one row of a deck list: Init wires the button, Setup fills in a deck, and a click raises
 * OnDeckChoosen with the id stored at that moment.
 */
#include "lobby/DeckSelectionItemUI.h"

#include "engine/ComponentType.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void DeckSelectionItemUI::RegisterType() {
    engine::ComponentTypes::Register<DeckSelectionItemUI>("DeckSelectionItemUI")
        .Field("_rectTransform", &DeckSelectionItemUI::_rectTransform)
        .Field("_chooseDeckButton", &DeckSelectionItemUI::_chooseDeckButton)
        .Field("_deckName", &DeckSelectionItemUI::_deckName)
        .Field("_currentDeckToggle", &DeckSelectionItemUI::_currentDeckToggle);
}

void DeckSelectionItemUI::Init() {
    if (GameButtonUI* choose = _chooseDeckButton.get())
        if (engine::Button* button = choose->Button()) {
            // The listener holds a Ref rather than a bare this, so a click after the row is gone
            // finds null and does nothing.
            const engine::Ref<DeckSelectionItemUI> self(this);
            button->onClick.AddListener([self] {
                if (DeckSelectionItemUI* row = self.get()) row->InvokeClickEvent();
            });
        }
    ToggleCurrentDeckSwitcher(false);
}

void DeckSelectionItemUI::Setup(int32_t deckId, const std::string& deckName, bool isCurrentDeck) {
    _deckId = deckId;
    if (engine::Text* name = _deckName.get()) name->SetText(deckName);
    ToggleCurrentDeckSwitcher(isCurrentDeck);
}

void DeckSelectionItemUI::ToggleCurrentDeckSwitcher(bool isActive) {
    if (engine::Toggle* toggle = _currentDeckToggle.get()) toggle->SetIsOn(isActive);
}

// This also removes the listener added by Init, so the row needs Init again, not just Setup,
// before its clicks report a deck.
void DeckSelectionItemUI::ClearData() {
    _deckId = 0;
    if (GameButtonUI* choose = _chooseDeckButton.get())
        if (engine::Button* button = choose->Button()) button->onClick.RemoveAllListeners();
}

}  // namespace KorvaneCommon::UI
