/*
 * Supplies the name tables that turn squad slots and event counters into text and are built once,
 * on first use.
 */
#include "account/AccountDataEnums.h"

namespace KorvaneServer::GameData {

// The unnamed parameter only selects the overload by its type; its value is ignored. The rows are
// written by hand, so a new squad slot needs one here too.
const ::korv::EnumNameTable<AccountDataEnums::PlayerUnits>& EnumNamesOf(AccountDataEnums::PlayerUnits) {
    using P = AccountDataEnums::PlayerUnits;
    static const ::korv::EnumNameTable<P> table{{
        {P::ForcedMate, "ForcedMate"}, {P::None, "None"}, {P::Hero, "Hero"}, {P::Mate1, "Mate1"},
        {P::Mate2, "Mate2"}, {P::Mate3, "Mate3"}, {P::Scout, "Scout"}, {P::Jugg, "Jugg"},
        {P::Mate6, "Mate6"}, {P::Mate7, "Mate7"}, {P::Mate8, "Mate8"}, {P::Mate9, "Mate9"},
        {P::Mate10, "Mate10"}, {P::Mate11, "Mate11"}, {P::Mate12, "Mate12"}, {P::Mate13, "Mate13"},
        {P::Mate14, "Mate14"},
    }};
    return table;
}

const ::korv::EnumNameTable<AccountDataEnums::EventCountersEnum>& EnumNamesOf(AccountDataEnums::EventCountersEnum) {
    using E = AccountDataEnums::EventCountersEnum;
    // Each name in the list macro becomes a value and its spelling, so the two can't drift apart,
    // and a name that isn't a member fails to compile.
    static const ::korv::EnumNameTable<E> table{{
#define KORV_EVENT_COUNTER_NAME(name) {E::name, #name},
        KORV_EVENT_COUNTERS(KORV_EVENT_COUNTER_NAME)
#undef KORV_EVENT_COUNTER_NAME
    }};
    return table;
}

}  // namespace KorvaneServer::GameData
