#pragma once
// The views of one card family of a deck editor's collection: the family's
// card on a page (best owned card, free copies as a number or pack slivers,
// pips, in-deck pips, upgrade highlight, unviewed sign) and the pips inside
// it, one row per card level and one row of copies in the deck, redrawn
// whenever the family changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "decks/CardLevelsContainerData2.h"
#include "decks/DCECardData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"

namespace KorvaneCommon::UI {

class CardContainer;

// A pack sliver behind a page card.
class BigCardContainerPackItem : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _rarityBackground;
    korv::engine::Ref<korv::engine::Image> _headerBackground;

    korv::engine::Image* RarityBackground() const { return _rarityBackground.get(); }
    korv::engine::Image* HeaderBackground() const { return _headerBackground.get(); }
};

class CardLevelsContainer : public korv::engine::Behaviour, public CardLevelsContainerData2::IListener {
public:
    using CardData = KorvaneServer::GameData::CardData;

    // One row of pips; a pip shows through its group alpha when it has one, else by activation.
    struct Level {
        korv::engine::Ref<korv::engine::RectTransform> root;
        korv::engine::Ref<korv::engine::CanvasGroup> canvasGroup;
        std::vector<korv::engine::Ref<korv::engine::GameObject>> cardsNum;
        bool _disabled = false;

        void Reset();
        // Half alpha and no pips (alpha 1 enabled); the alpha only with a root.
        void SetDisabled(bool disabled);
        // Pips 0..num-1 shown on an enabled row.
        void UpdateCardsNum(int32_t num);
        void SetVisible(bool visible);
    };

    static void RegisterType();

    // Index = card level.
    std::vector<Level> _levels;
    // Index = copies allowed - 1.
    std::vector<Level> _cardsInDeck;
    korv::engine::Ref<korv::engine::GameObject> _armorGrid;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _armorTypes;
    korv::engine::Ref<korv::engine::Text> _cardsInDeckLable;
    korv::engine::Color _darkerTextColor;

    void OnDestroy() override;
    void Setup(CardContainer* parent, std::shared_ptr<CardLevelsContainerData2> data);
    void OnDataChanged(CardLevelsContainerData2* data) override;

    const CardData* GetInitialCard() const { return _initialCard; }
    const DCECardData::List& CardsByLevelsData() const { return _cardsByLevelsData; }
    int32_t GetCardsNum() const;
    int32_t GetCardsNum(int32_t cardId) const;
    bool Contains(int32_t cardId) const;
    bool IsDeckEditorMode() const { return _data && _data->IsDeckEditorMode(); }
    void PrepareForUseInDeckEditor() { UpdateCardsNumInDeck(); }
    void UpdateArmorTypes(int32_t armorType);
    void UpdateCardsNumInDeck();

private:
    void Forget();
    void WriteInDeckLabel(int32_t used);

    const CardData* _initialCard = nullptr;
    std::shared_ptr<CardLevelsContainerData2> _data;
    CardContainer* _parentContainer = nullptr;
    DCECardData::List _cardsByLevelsData;
};

class CardContainer : public korv::engine::Behaviour {
public:
    using CardData = KorvaneServer::GameData::CardData;

    static void RegisterType();

    // ---- set on the object ----
    korv::engine::Ref<CardLevelsContainer> _levels;
    korv::engine::Ref<CardUI> _card;
    korv::engine::Ref<korv::engine::Text> _cardNumLabel;
    korv::engine::Ref<korv::engine::Image> _cardNumObject;
    korv::engine::Color _normalColor;
    korv::engine::Color _noneColor;
    korv::engine::Ref<korv::engine::GameObject> _cardsNumContainer;
    korv::engine::Ref<korv::engine::GameObject> _cardsAmountObj;
    korv::engine::Ref<korv::engine::GameObject> _cardsInDeckObj;
    korv::engine::Ref<korv::engine::Text> _cardsInDeckLable;
    korv::engine::Ref<korv::engine::GameObject> _limitEffect;
    korv::engine::Ref<korv::engine::GameObject> _upgradeHighlight;
    korv::engine::Ref<korv::engine::GameObject> _unviewedSign;
    bool _showNumAsPack = false;
    std::vector<korv::engine::Ref<BigCardContainerPackItem>> _packItems;
    bool _hideLevelsContainer = false;

    void Awake() override;
    void Setup(std::shared_ptr<CardLevelsContainerData2> data, bool showLevels);
    void SetCard(const CardData* card, int32_t cardsNum);
    bool SetCardsNum(int32_t num);
    void IncreaseCardsNum();
    bool DecreaseCardsNum();
    void SetUpgradable(bool value);
    void SetUnviewedSign(bool value);
    void SetUnviewed(bool value);
    bool IsUpgradable() const;
    bool IsUnviewed() const;
    void SetLimitCardsVisible(bool visible);
    void SetScale(float scale);
    void SetCanRotate(bool value);
    void SetDimmed(bool value);
    void SetDepleted(bool value);
    const CardData* GetCard() const;
    void SetCallback(std::function<void(CardContainer*)> callback) { _onClickCallback = std::move(callback); }
    // The tap of the card's button.
    void OnCardClick();

    CardLevelsContainer* Levels() const { return _levels.get(); }
    const std::shared_ptr<CardLevelsContainerData2>& Data() const { return _data; }
    CardUI* Card() const { return _card.get(); }
    int32_t Amount() const { return _amount; }

private:
    void SetCardsNumLabelValue(int32_t num);
    void RedrawNumberBackground();

    std::shared_ptr<CardLevelsContainerData2> _data;
    int32_t _amount = 0;
    bool _isInited = false;
    std::function<void(CardContainer*)> _onClickCallback;
};

}  // namespace KorvaneCommon::UI
