/*
 * Gives scene objects a do-nothing activation hook to override and registers the id that scripts
 * use to name them.
 */
#include "battle/scene/QuestObject.h"

#include "engine/ComponentType.h"

namespace QuestObjects {

void QuestObject::ActivateQuestObject(bool activate) { (void)activate; }

void QuestObject::RegisterType() {
    using korv::engine::ComponentTypes;
    // The field is inherited, so its address is a pointer to a base-class member; the cast turns
    // it into one of QuestObject.
    ComponentTypes::Register<QuestObject>(TYPE_NAME)
        .Field("questObjectId", static_cast<int32_t QuestObject::*>(&QuestObject::questObjectId));
}

}  // namespace QuestObjects
