#pragma once
// The scene tool's stand-in for the older screens that drive the older card
// widgets: as it wakes it makes its templates; at set frames it shows a card
// on a card view (turned to its back when asked), fills a card slot with a
// count, sets a designer-made deck on a deck slot, presses a slot, sends a
// carousel to a slot, plays cards into a used-cards strip, opens an
// objectives dialog over a mission script of its own, or fills a rewards
// panel, so that a scene file shows them as a player sees them.
//   templates  [{template, parent, name, position}]: resource paths made under the parent at that local position
//   steps      [{frame, target (a made object's name, a path inside one, or a path below this object), and what to do:
//               cardId with count (a slot; -1: a card view) and turned (a card view),
//               deckId (a deck slot, its card count shown),
//               press (1 down, 0 up: a slot), carousel (a slot number: a carousel),
//               strip (card ids: a strip), objectives ({text, challenge, reward, done}: a dialog;
//               challenge 0 with a text is the main objective), rewardId (a rewards panel)}]

#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/maths/Vector.h"

namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

namespace korv::engine::tool {

class ScriptedOlderCards : public Behaviour {
public:
    struct MadeTemplate {
        std::string template_;
        Ref<GameObject> parent;
        std::string name;
        Vector3 position;
    };
    struct Objective {
        std::string text;
        int challenge = 0;
        std::string reward;
        bool done = false;
    };
    struct Step {
        int frame = 1;
        std::string target;
        int cardId = 0;
        int count = -1;
        bool turned = false;
        int press = -1;
        int carousel = 0;
        std::vector<int> strip;
        std::vector<Objective> objectives;
        int rewardId = 0;
        int deckId = 0;
    };
    std::vector<MadeTemplate> templates;
    std::vector<Step> steps;

    ScriptedOlderCards();
    ~ScriptedOlderCards() override;
    static void Register();
    void Awake() override;
    void Update() override;

private:
    GameObject* Find(const std::string& target) const;
    void Apply(const Step& step);
    void ShowObjectives(GameObject& target, const std::vector<Objective>& objectives);

    std::vector<Ref<GameObject>> made_;
    std::vector<std::unique_ptr<KorvaneServer::QuestEvents::QuestEventManager>> scripts_;
};

}  // namespace korv::engine::tool
