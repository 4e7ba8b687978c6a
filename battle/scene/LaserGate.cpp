/*
 * Flickers a laser line's brightness on its way on or off, and switches a list of such lines
 * together. ShowLine and HideLine set the direction and call BeginSwitch, which draws the delay
 * and fetches the material; Update then waits, picks a new brightness goal at each step and writes
 * the value to the material. fcLaserGateActivator passes the script's event on to the gates in its
 * list.
 */
#include "battle/scene/LaserGate.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"
#include "engine/render/Renderer.h"

using korv::engine::Random;
using korv::engine::Time;

void fxGateController::RegisterType() {
    korv::engine::ComponentTypes::Register<fxGateController>(TYPE_NAME)
        .Field("laserLine", &fxGateController::laserLine)
        .Field("stepTime", &fxGateController::stepTime)
        .Field("stepMinus", &fxGateController::stepMinus)
        .Field("stepCount", &fxGateController::stepCount)
        .Field("startDelayMin", &fxGateController::startDelayMin)
        .Field("endDelayMin", &fxGateController::endDelayMin)
        .Field("offLine", &fxGateController::offLine)
        .Field("lightDirect", &fxGateController::lightDirect);
}

void fxGateController::SetPower(float power) {
    if (m1) m1->SetFloat(POWER_PROPERTY, power);
}

float fxGateController::Power() const { return m1 ? m1->GetFloat(POWER_PROPERTY) : 0.0f; }

// When Start calls this with startAction unset, Update stays idle and the line just takes its
// starting brightness.
void fxGateController::BeginSwitch() {
    delayEnd = false;
    localTime = 0;
    delayTime = Random::Range(startDelayMin, endDelayMin);
    currentStep = 0;
    stepMinusDinamic = stepMinus;
    dinamicAlpha = Random::Range(0.0f, 0.5f);
    stepLocal = 0;
    korv::engine::Renderer* renderer = laserLine ? laserLine->GetComponent<korv::engine::Renderer>() : nullptr;
    m1 = renderer ? renderer->material() : nullptr;
    curentAlpha = Power();
    SetPower(offLine ? 1.0f : 0.0f);
}

void fxGateController::ShowLine() {
    offLine = false;
    startAction = true;
    BeginSwitch();
}

void fxGateController::HideLine() {
    offLine = true;
    startAction = true;
    BeginSwitch();
}

void fxGateController::Update() {
    if (!startAction) return;
    const float dt = Time::deltaTime();
    if (!delayEnd) {
        localTime += dt;
        if (localTime < delayTime) return;
        delayEnd = true;
    }
    localTime += dt;
    if (localTime >= stepTime) {
        const float span = stepTime - stepMinusDinamic;
        // lightDirect changes meaning here: before the branch true asks for a brighter goal, after
        // it true means subtract. The brightening branch therefore leaves it false, except on the
        // last step of hiding.
        if (lightDirect) {
            dinamicAlpha = Random::Range(0.8f, 1.0f);
            // The change per frame is fixed from this frame's dt. With a span of 1.99, a dt of
            // 0.02 and a goal 0.9 above the current value it is 0.02 * 0.9 / 1.99, about 0.009.
            stepLocal = dt * (dinamicAlpha - curentAlpha) / span;
            lightDirect = offLine && currentStep + 1 == static_cast<float>(stepCount);
        } else {
            lightDirect = true;
            dinamicAlpha = currentStep == static_cast<float>(stepCount - 1) ? 0.0f : Random::Range(0.0f, 0.2f);
            stepLocal = dt * (curentAlpha - dinamicAlpha) / span;
        }
        localTime = 0;
        currentStep += 1;
    }
    curentAlpha = lightDirect ? curentAlpha - stepLocal : curentAlpha + stepLocal;
    SetPower(curentAlpha);
    // With a stepCount of 15, the fifteenth step brings currentStep to 15 and the switch ends in
    // that same frame, on exactly 0 or 1.
    if (currentStep == static_cast<float>(stepCount)) {
        startAction = false;
        SetPower(offLine ? 0.0f : 1.0f);
    }
}

namespace QuestObjects::Visual {

void fcLaserGateActivator::RegisterType() {
    korv::engine::ComponentTypes::Register<fcLaserGateActivator>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("lasrtList", &fcLaserGateActivator::lasrtList);
}

void fcLaserGateActivator::ActivateQuestObject(bool activate) {
    for (const korv::engine::Ref<korv::engine::GameObject>& line : lasrtList) {
        fxGateController* gate = line ? line->GetComponent<fxGateController>() : nullptr;
        if (!gate) continue;
        if (activate) gate->ShowLine();
        else gate->HideLine();
    }
}

}  // namespace QuestObjects::Visual
