#pragma once
// The icons shown for cards on shop items, per card family.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ShopCardIconsData : public AbstractData {
public:
    // Id of the level-0 card of a card family.
    int32_t zeroLevelCardId = 0;
    int32_t iconIndex = 0;

    KORV_SERIALIZABLE(ShopCardIconsData)
};

class ShopCardIconsDB : public AbstractDB<ShopCardIconsDB, ShopCardIconsData> {
public:
    static constexpr std::string_view CLASS_NAME = "ShopCardIconsDB";

    std::string GetTableName() override { return "shop_card_icons"; }
    int32_t GetVersion() override { return 1; }

    // The icon index of the first row loaded for the card, or -1 when it has none.
    static int32_t GetCardIconIndex(int32_t zeroLevelCardId);

protected:
    void ItemAdded(ShopCardIconsData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<int32_t, int32_t> _cardIcons;
};

}  // namespace KorvaneServer::GameData
