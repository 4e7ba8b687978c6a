#pragma once
// One row of the deck panel: the deck's name, a toggle marking the current
// deck and a button that picks the deck.

#include <cstdint>
#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class DeckSelectionItemUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    korv::engine::Ref<GameButtonUI> _chooseDeckButton;
    korv::engine::Ref<korv::engine::Text> _deckName;
    korv::engine::Ref<korv::engine::Toggle> _currentDeckToggle;

    // Raised with the row's deck id when its button is clicked.
    korv::Event<int32_t> OnDeckChoosen;

    int32_t DeckId() const { return _deckId; }
    korv::engine::RectTransform* RectTransform() const { return _rectTransform.get(); }

    void Init();
    void Setup(int32_t deckId, const std::string& deckName, bool isCurrentDeck);
    void ToggleCurrentDeckSwitcher(bool isActive);
    // Forgets the deck and drops every click listener of the button.
    void ClearData();
    void InvokeClickEvent() { OnDeckChoosen.Invoke(_deckId); }

private:
    int32_t _deckId = 0;
};

}  // namespace KorvaneCommon::UI
