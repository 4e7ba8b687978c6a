// The upgrade row: its columns and the hero target test.

#include <gtest/gtest.h>

#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/tables/UpgradeData.h"

namespace {

using KorvaneServer::GameData::UpgradeData;
using KorvaneServer::Utils::Serializer;

TEST(UpgradeData, RowRecordUsesTheColumnNames) {
    UpgradeData row;
    row.id = 5;
    row.targetType = UpgradeData::TargetType::Mate11;
    row.slotType = UpgradeData::SlotType::Mates;
    row.slotIndex = 2;
    row.bonusType = UpgradeData::BonusTypes::AddCards;
    row.value = 300;
    // A negative number shows that the sign survives the trip through the file.
    row.visualBonus = -1;
    row.imageName = "upgrade_icon";
    row.value2 = 7;
    const ValuesMap data = Serializer::GetData(row);
    std::vector<std::string> columns;
    for (const auto& [name, value] : data) columns.push_back(name);
    // The columns come in this fixed order, with the id last although it is set first above. The
    // member value appears as bonus_value and value2 as bonus_value2, so renaming a member must
    // not change its column.
    EXPECT_EQ(columns, (std::vector<std::string>{"target_type", "slot_type", "slot_index", "bonus_type", "bonus_value",
                                                 "visual_bonus", "image_name", "bonus_value2", "id"}));
    // Enumerations enter the row as int32 numbers, not as names; Mate11 is 15.
    EXPECT_EQ(data.At("target_type"), korv::RowValue(int32_t{15}));

    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    row.Save(writer);
    // Writer and reader share one stream, and writing leaves the position at the end. Without
    // going back to 0 the reader would find no data.
    stream.SetPosition(0);
    korv::BinaryReader reader(stream);
    UpgradeData copy;
    copy.Load(reader);
    EXPECT_EQ(copy.id, 5);
    EXPECT_EQ(copy.targetType, UpgradeData::TargetType::Mate11);
    EXPECT_EQ(copy.slotType, UpgradeData::SlotType::Mates);
    EXPECT_EQ(copy.slotIndex, 2);
    EXPECT_EQ(copy.bonusType, UpgradeData::BonusTypes::AddCards);
    EXPECT_EQ(copy.value, 300);
    EXPECT_EQ(copy.visualBonus, -1);
    EXPECT_EQ(copy.imageName, "upgrade_icon");
    EXPECT_EQ(copy.value2, 7);
}

TEST(UpgradeData, HeroTargetsAreTheArmoursAndTheGenes) {
    for (int v = 0; v <= 18; ++v) {
        // The hero targets are not one continuous range: 0 to 3 are the armours, and 14 is the
        // genes target, standing among the mates. A plain upper bound would therefore misjudge it.
        const bool hero = v <= 3 || v == 14;
        EXPECT_EQ(UpgradeData::IsHeroTargetType(static_cast<UpgradeData::TargetType>(v)), hero) << v;
    }
    EXPECT_EQ(korv::EnumToString(UpgradeData::TargetType::HeroSkyleader), "HeroSkyleader");
    EXPECT_EQ(korv::EnumToString(UpgradeData::TargetType::Mate14), "Mate14");
}

}  // namespace
