/*
 * Holds a table of step sounds by terrain and unit kind, plus a list of step-sound boxes, and
 * plays nothing from either. Two codecs describe the nested records so that the component's one
 * registered field can carry the whole table.
 */
#include "presentation/audio/TerrainSoundManager.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "presentation/audio/TerrainStepSoundBox.h"

namespace korv::engine {
// Both record codecs stand ahead of RegisterType, since C++ wants an explicit specialization
// declared before the first use that would instantiate it.
template <>
struct FieldCodec<TerrainSoundManager::StepSounds> : RecordCodec<TerrainSoundManager::StepSounds> {
    using R = TerrainSoundManager::StepSounds;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("sounds", &R::sounds),
                                                 Member("soundsId", &R::soundsId)};
        return members;
    }
};
template <>
struct FieldCodec<TerrainSoundManager::TerrainStepSounds> : RecordCodec<TerrainSoundManager::TerrainStepSounds> {
    using R = TerrainSoundManager::TerrainStepSounds;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("sounds", &R::sounds)};
        return members;
    }
};
}  // namespace korv::engine

void TerrainSoundManager::RegisterType() {
    korv::engine::ComponentTypes::Register<TerrainSoundManager>(SINGLETON_NAME)
        .Field("stepSounds", &TerrainSoundManager::stepSounds);
}

void TerrainSoundManager::Awake() {
    // Boxes registered before this call are forgotten.
    _stepSoundBoxes.clear();
    SetEnabled(false);
}

// A null box is ignored and a repeated one changes nothing, so boxCount() counts distinct boxes.
void TerrainSoundManager::RegisterStepSoundBox(TerrainStepSoundBox* box) {
    if (!box) return;
    for (const auto& known : _stepSoundBoxes)
        if (known.get() == box) return;
    _stepSoundBoxes.emplace_back(box);
}

// Steps are the audio manager's: this scheme plays nothing.
void TerrainSoundManager::PlayStepSound(UnitType, korv::engine::Vector3) {}
