#pragma once
// The fading panel that lists the decks of the selected armour, marks the
// current one and makes a picked deck current (in the account first, then on
// the server, whose answer nobody waits for). Its rows are built by a routine
// that runs on the lobby controller, so that it also runs while the panel is
// hidden; rows are kept and reused, surplus ones hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/DeckSelectionItemUI.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class Routine;
}

namespace KorvaneCommon::UI {

class SelectDeckPanelUI : public korv::engine::Behaviour {
public:
    using ArmorType = KorvaneServer::GameData::AccountData::ArmorType;
    static constexpr const char* HEADER_KEY = "select_deck_lable";
    static void RegisterType();

    korv::engine::TemplateRef<DeckSelectionItemUI> _deckSelectionItemPrefab;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::Text> _headerLable;
    korv::engine::Ref<korv::engine::RectTransform> _deckSelectionItemsContent;
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    std::vector<korv::engine::Ref<GameButtonUI>> _closePanelButtons;
    float _fadeAnimationDuration = 0.2f;
    float _decksBottomOffset = 0;

    // A deck was made current for the armour.
    korv::Event<ArmorType> OnDeckSelected;
    // The panel begins to hide; true when animated and the panel was not shown.
    korv::Event<bool> OnPanelHidingStart;

    float FadeAnimationDuration() const { return _fadeAnimationDuration; }
    ArmorType SelectedArmor() const { return _selectedArmor; }
    bool IsSetupped() const { return _isSetupped; }
    bool IsActive() const { return _isActive; }
    bool IsHiding() const { return _isHiding; }
    const std::vector<korv::engine::Ref<DeckSelectionItemUI>>& Rows() const { return _deckSelectionItems; }

    void Init(KorvaneServer::GameData::AccountData* account);
    // Lists the armour's decks once its routine has run; until then Show does nothing.
    void Setup(ArmorType armor);
    void Show();
    void HidePanel(bool isAnimated);
    void LocalizeTexts(const std::string& language);
    // Ignores ids below 1.
    void SelectDeckForArmor(int32_t deckId);

    void OnDestroy() override;

private:
    static korv::engine::Routine BuildRows(korv::engine::Ref<SelectDeckPanelUI> panel);
    void FillRows();
    DeckSelectionItemUI* CreateRow();
    void FinishHiding();
    void SetCloseButtonsReceiveClicks(bool receive);

    std::vector<korv::engine::Ref<DeckSelectionItemUI>> _deckSelectionItems;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    ArmorType _selectedArmor = ArmorType::PowerArmor;
    bool _isHiding = false;
    bool _isSetupped = false;
    bool _isActive = false;
};

}  // namespace KorvaneCommon::UI
