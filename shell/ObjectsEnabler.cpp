/*
 * Runs in two passes over its lists, hide then show. Sets are judged in list order against the
 * live scene, so objects one set shows can act as triggers for later sets.
 */
#include "shell/ObjectsEnabler.h"

namespace engine = korv::engine;

void ObjectsEnabler::OnEnable() {
    for (const auto& object : allTheObjects)
        if (object) object->SetActive(false);
    for (const EnablerSet& set : elements) {
        bool show = true;
        // Null triggers are skipped, so a set with no live triggers at all is shown.
        for (const auto& trigger : set.visibleTriggers)
            if (trigger && !trigger->activeInHierarchy()) show = false;
        for (const auto& trigger : set.invisibleTriggers)
            if (trigger && trigger->activeInHierarchy()) show = false;
        if (!show) continue;
        for (const auto& object : set.objectsToEnable)
            if (object) object->SetActive(true);
    }
}
