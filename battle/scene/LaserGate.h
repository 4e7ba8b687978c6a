#pragma once
// A gate of laser lines that the mission script closes (on: every line
// shows) and opens (off: every line hides). A line switches with a flicker:
// after a random start delay it brightens and dims for stepCount steps of
// stepTime seconds and ends fully on or off; its brightness is the float
// "_Power" of its renderer's own material. A switch during a switch starts
// again from step 0 with a new delay. The line's sparks come with the
// particle effects.

#include <cstdint>
#include <vector>

#include "battle/scene/QuestObject.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"

class fxGateController : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxGateController";
    static constexpr const char* POWER_PROPERTY = "_Power";

    korv::engine::Ref<korv::engine::GameObject> laserLine;
    float stepTime = 2;
    float stepMinus = 0.01f;
    int32_t stepCount = 15;
    float startDelayMin = 0;
    float endDelayMin = 0;
    bool offLine = false;
    bool delayEnd = false;
    float delayTime = 0;
    bool lightDirect = false;
    float dinamicAlpha = 0;
    float curentAlpha = 0;
    float stepMinusDinamic = 0;
    float stepLocal = 0;
    float currentStep = 0;
    bool startAction = false;
    float localTime = 0;

    static void RegisterType();

    void ShowLine();
    void HideLine();
    // The line's brightness; 0 without a line material.
    float Power() const;

    void Start() override { BeginSwitch(); }
    void Update() override;

private:
    void BeginSwitch();
    void SetPower(float power);

    korv::engine::Material* m1 = nullptr;
};

namespace QuestObjects::Visual {

class fcLaserGateActivator : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.fcLaserGateActivator";
    // Objects carrying an fxGateController each.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> lasrtList;

    static void RegisterType();
    void ActivateQuestObject(bool activate) override;
};

}  // namespace QuestObjects::Visual
