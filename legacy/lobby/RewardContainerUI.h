#pragma once
// The older reward cell: one icon per reward kind and a number, a rarity
// badge for a random card, a card view for a specific card, or a mate's
// portrait and name.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class GameObject;
class UILabel;
class UITweener;
}  // namespace korv::engine

class CardUI;

class RewardContainerUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    // One icon per kind of the rewards table, indexed by kind.
    static constexpr int ICON_SLOTS = 29;
    static void RegisterType();

    korv::engine::TemplateRef<CardUI> cardPrefab;
    Ref<korv::engine::UILabel> rewardText;
    std::vector<Ref<korv::engine::GameObject>> rewardIcons = std::vector<Ref<korv::engine::GameObject>>(ICON_SLOTS);

    // The first call finds the tweener and returns false; later ones return true.
    virtual bool Init();
    // The first row of the reward, when it has one.
    void SetupByRewardId(int32_t rewardId);
    void SetupByReward(int32_t value, int32_t rewardType);
    void ResetIcons();
    void SetupRandomCard(int32_t craftLevel);
    void SetupCard(int32_t cardId);
    void SetupMatePortrait(int32_t mateId);
    CardUI* Card() const;

private:
    korv::engine::GameObject* Icon(int32_t slot) const;

    Ref<korv::engine::UITweener> _tweener;
    bool _isInited = false;
    Ref<CardUI> _cardUI;
};
