#pragma once
// The scene tool's stand-in for the older screens that drive their widgets:
// as it wakes it makes its templates; when it starts it sets its progress
// bars to their percentages, shows the message window with a portrait, a
// speaker and a text (not as a first message: no fade), fills the equipment
// slot from a unit of its own holding one weapon (its shots left, ammunition
// capacity and type), and shows the message box with a question and two
// buttons as the older settings panel does, so that a scene file shows the
// older widgets as a player sees them.
//   templates   [{template, parent, position}]: resource paths made under the parent at that local position
//   bars        [{bar, percent}]: ProgressBarUI objects and what each shows
//   window      the GameMessageUI (else the first of the templates); portrait, speaker, message: its portrait name and keys
//   slot        the EquipSlotUI (else the first of the templates); shots, capacity, ammoType: the weapon in its slot
//   box         the MessageBox (else the first of the templates); boxText, boxLeft, boxRight: its keys (no middle button)

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/maths/Vector.h"

class EquipSlotUI;
class GameMessageUI;
class MessageBox;
class ProgressBarUI;
namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CardData;
class UnitData;
class WeaponData;
}  // namespace KorvaneServer::GameData

namespace korv::engine::tool {

class ScriptedOlderWidgets : public Behaviour {
public:
    struct ShownBar {
        Ref<ProgressBarUI> bar;
        float percent = 0;
    };
    struct MadeTemplate {
        std::string template_;
        Ref<GameObject> parent;
        Vector3 position;
    };
    std::vector<MadeTemplate> templates;
    std::vector<ShownBar> bars;
    Ref<GameMessageUI> window;
    std::string portrait, speaker, message;
    Ref<EquipSlotUI> slot;
    int shots = 0;
    int capacity = 0;
    int ammoType = 0;
    Ref<MessageBox> box;
    std::string boxText, boxLeft, boxRight;

    ScriptedOlderWidgets();
    ~ScriptedOlderWidgets() override;
    static void Register();
    void Awake() override;
    void Start() override;

private:
    void FillSlot();
    // The first component of the type in the objects made from the templates, or null.
    template <class T>
    T* FirstMade() const;

    std::vector<Ref<GameObject>> made_;

    std::unique_ptr<KorvaneServer::GameData::UnitData> row_;
    std::unique_ptr<KorvaneServer::GameData::WeaponData> weapon_;
    std::unique_ptr<KorvaneServer::GameData::CardData> card_;
    std::unique_ptr<KorvaneServer::ServerUnit> unit_;
};

}  // namespace korv::engine::tool
