// The keyed-field tables of the action classes: each is a class of its own for
// the serializer, with the base's fields only.

#include "rules/cards/AddActionPointsAction.h"
#include "rules/cards/AddDefenceIfMoreLessParamAction.h"
#include "rules/cards/AddHealthForDamageAction.h"
#include "rules/cards/AddHealthForEffortAction.h"
#include "rules/cards/ChanceDamageAction.h"
#include "rules/cards/ChangeRageAction.h"
#include "rules/cards/ClearNegativeStatusChanceAction.h"
#include "rules/cards/ClearStatusByTypeAction.h"
#include "rules/cards/DamageAction.h"
#include "rules/cards/DamageForEffortAction.h"
#include "rules/cards/DecreaseDefenceReceiveHealthAction.h"
#include "rules/cards/DefenceAction.h"
#include "rules/cards/DestroyEquipmentAction.h"
#include "rules/cards/DrawCardsAction.h"
#include "rules/cards/DropCardsFromHand.h"
#include "rules/cards/EffortAction.h"
#include "rules/cards/EffortForDefenceAction.h"
#include "rules/cards/HealAction.h"
#include "rules/cards/KillUnitsOfTypeAction.h"
#include "rules/cards/ModifyParamAction.h"
#include "rules/cards/NoneAction.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/cards/RewardAction.h"
#include "rules/cards/SpawnUnitAction.h"
#include "rules/cards/StatusAction.h"
#include "rules/cards/StatusesImmuneAction.h"
#include "rules/cards/UseCardAction.h"
#include "rules/cards/UseTriggerCardAction.h"

namespace KorvaneServer::Actions {

// Defines Class::StaticClassInfo, so the class must already declare that function. The table is a
// function-local static whose holder is constant-initialised, and the lambda passed to Get does
// the building. Stringizing the argument yields both names given to the builder: HealAction
// becomes "HealAction" and "KorvaneServer.Actions.HealAction", so renaming the C++ class also
// changes the names in its table. Nothing is added between the builder's constructor and Build, so
// a class with keyed fields of its own needs its own definition instead of this macro.
#define KORV_ACTION_CLASS(Class, Base)                                                                   \
    const korv::ClassInfo& Class::StaticClassInfo() {                                                    \
        static constinit MadeOnce<korv::ClassInfo> table;                                               \
        return table.Get([] {                                                                            \
            return korv::ClassBuilder<Class, Base>(#Class, "KorvaneServer.Actions." #Class).Build();     \
        });                                                                                              \
    }

// One line for each class that ActionFactory can make; a new action class needs one too. The
// second argument names the direct base, which matters for the damage family:
// DealPercentDamageIfCardsNotUsedAction names DealDamageIfCardsNotUsedAction, that one names
// DamageAction, and DamageAction names Action. The order of the lines is free, since each only
// defines a function and no table is built here.
KORV_ACTION_CLASS(NoneAction, Action)
KORV_ACTION_CLASS(RewardAction, Action)
KORV_ACTION_CLASS(DamageAction, Action)
KORV_ACTION_CLASS(DealDamageIfCardsNotUsedAction, DamageAction)
KORV_ACTION_CLASS(DealPercentDamageIfCardsNotUsedAction, DealDamageIfCardsNotUsedAction)
KORV_ACTION_CLASS(SelectiveDamageAction, DamageAction)
KORV_ACTION_CLASS(DamageForEffortAction, Action)
KORV_ACTION_CLASS(ChanceDamageAction, Action)
KORV_ACTION_CLASS(EffortAction, Action)
KORV_ACTION_CLASS(HealAction, Action)
KORV_ACTION_CLASS(ModifyParamAction, Action)
KORV_ACTION_CLASS(DropCardsFromHand, Action)
KORV_ACTION_CLASS(DrawCardsAction, Action)
KORV_ACTION_CLASS(DestroyEquipmentAction, Action)
KORV_ACTION_CLASS(StatusAction, Action)
KORV_ACTION_CLASS(SpawnUnitAction, Action)
KORV_ACTION_CLASS(ChangeRageAction, Action)
KORV_ACTION_CLASS(AddActionPointsAction, Action)
KORV_ACTION_CLASS(DefenceAction, Action)
KORV_ACTION_CLASS(AddHealthForEffortAction, Action)
KORV_ACTION_CLASS(EffortForDefenceAction, Action)
KORV_ACTION_CLASS(DecreaseDefenceReceiveHealthAction, Action)
KORV_ACTION_CLASS(AddDefenceIfMoreLessParamAction, Action)
KORV_ACTION_CLASS(KillUnitsOfTypeAction, Action)
KORV_ACTION_CLASS(AddHealthForDamageAction, Action)
KORV_ACTION_CLASS(ClearNegativeStatusChanceAction, Action)
KORV_ACTION_CLASS(ClearStatusByTypeAction, Action)
KORV_ACTION_CLASS(UseCardAction, Action)
KORV_ACTION_CLASS(UseTriggerCardAction, Action)
KORV_ACTION_CLASS(StatusesImmuneAction, Action)

#undef KORV_ACTION_CLASS

}  // namespace KorvaneServer::Actions
