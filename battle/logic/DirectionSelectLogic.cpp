/*
 * Offers the player four arrow cells around the unit's cell to choose a facing. OnInit clones the
 * unit's cell into the arrows, Update shows them with a fade and turns clicks into a target, and a
 * second click on the chosen arrow makes Update return false. EmergencyStop fills in the current
 * facing when nothing was chosen. The arrows belong to this logic: Clear and the destructor both
 * destroy them.
 */
#include "battle/GameLogic.h"
#include "battle/input/InputManager.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/Unit.h"
#include "battle/units/UtilitesUnits.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Easing.h"
#include "rules/board/GameUtils.h"

using korv::engine::Vector3;

namespace {

// Board offsets of the four arrows by slot: minus x, plus z, plus x, minus z.
constexpr int32_t kArrowDi[4] = {-1, 0, 1, 0};
constexpr int32_t kArrowDj[4] = {0, 1, 0, -1};

}  // namespace

DirectionSelectLogic::~DirectionSelectLogic() { DestroyArrows(); }

void DirectionSelectLogic::OnInit() {
    Cell* cell = UnitCell();
    if (!GetUnit() || !cell) return;
    korv::engine::GameObject* original = cell->gameObject();
    korv::engine::World& world = original->world();
    const Vector3 center = original->transform()->position();
    for (size_t slot = 0; slot < 4; ++slot) {
        korv::engine::GameObject* copy = world.Instantiate(original, original->transform()->parent());
        const std::vector<korv::engine::Transform*> children = copy->transform()->children();
        for (korv::engine::Transform* child : children) world.DestroyImmediate(child->gameObject());
        copy->SetLayer(DIRECTION_LAYER);
        copy->transform()->SetPosition(center + Vector3(static_cast<float>(kArrowDi[slot]) * cell->size, 0,
                                                        static_cast<float>(kArrowDj[slot]) * cell->size));
        Cell* arrow = copy->GetComponent<Cell>();
        if (!arrow) {
            world.DestroyImmediate(copy);
            continue;
        }
        arrow->position = copy->transform()->position();
        arrow->i = cell->i + kArrowDi[slot];
        arrow->j = cell->j + kArrowDj[slot];
        // The arrow is given a bare pointer to its cell data, which _directionData owns, so
        // DestroyArrows takes the pointer back before the arrow goes.
        _directionData[slot] = std::make_unique<CellData>(arrow->i, arrow->j);
        arrow->SetData(_directionData[slot].get());
        _directions[slot] = arrow;
    }
}

Cell::Materials DirectionSelectLogic::ArrowMaterial(const Cell& arrow, bool selected) const {
    const Cell* cell = UnitCell();
    if (!cell) return Cell::Materials::None;
    // An arrow differs from the unit's cell in one coordinate only, so the tests cannot conflict:
    // around cell (3, 5) the arrow at (2, 5) is left and the one at (3, 6) is up.
    if (arrow.i < cell->i) return selected ? Cell::Materials::ArrowLeftSelected : Cell::Materials::ArrowLeft;
    if (arrow.i > cell->i) return selected ? Cell::Materials::ArrowRightSelected : Cell::Materials::ArrowRight;
    if (arrow.j > cell->j) return selected ? Cell::Materials::ArrowUpSelected : Cell::Materials::ArrowUp;
    return selected ? Cell::Materials::ArrowDownSelected : Cell::Materials::ArrowDown;
}

void DirectionSelectLogic::ShowDirections(bool show) {
    // Update calls this on every step; the early return keeps the fade from starting again each
    // time.
    if (show == _showDirections) return;
    _showDirections = show;
    for (const auto& arrow : _directions)
        if (Cell* a = arrow.get()) a->SetMaterial(show ? ArrowMaterial(*a, a == _target.get()) : Cell::Materials::None, false);
    if (!show) return;
    for (const auto& arrow : _directions)
        if (Cell* first = arrow.get()) {
            // One arrow hosts the fade for all four; the first one still alive is taken.
            first->StartCoroutine(FadeIn());
            break;
        }
}

korv::engine::Routine DirectionSelectLogic::FadeIn() {
    // Each arrow's shared material from transparent to opaque, eased in, on game time.
    float elapsed = 0;
    while (true) {
        // The fifth-power ease keeps the arrows faint for long: at half of FADE_TIME the alpha is
        // 0.5^5, about 0.03.
        const float alpha = korv::engine::Easing::Evaluate(korv::engine::Ease::InQuint, elapsed / FADE_TIME);
        for (const auto& arrow : _directions) {
            // Arrow and material are looked up anew in each frame, since an arrow may go and
            // SetTarget may swap materials during the fade.
            Cell* a = arrow.get();
            auto* renderer = a ? a->GetComponent<korv::engine::Renderer>() : nullptr;
            korv::engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
            if (!material) continue;
            korv::engine::Color color = material->color();
            color.a = alpha;
            material->SetColor(color);
        }
        // Tested after the write, so that the last pass, at a ratio of 1 or more, still reaches
        // the materials.
        if (elapsed >= FADE_TIME) co_return;
        co_await korv::engine::WaitForNextFrame{};
        elapsed += korv::engine::Time::deltaTime();
    }
}

void DirectionSelectLogic::SetTarget(Cell* arrow) {
    if (Cell* old = _target.get()) old->SetMaterial(ArrowMaterial(*old, false), false);
    _target = arrow;
    if (arrow) arrow->SetMaterial(ArrowMaterial(*arrow, true), false);
}

bool DirectionSelectLogic::Update() {
    if (!GetUnit() || !UnitCell()) return true;
    ShowDirections(true);
    InputManager* input = InputManager::IsExists() ? InputManager::Instance() : nullptr;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (!input || !input->IsClicked() || !battle) return true;
    korv::engine::GameObject* picked =
        UtilitesUnits::GetGameObjectUnderCursor(battle->MainCamera(), 1 << DIRECTION_LAYER);
    Cell* arrow = picked ? picked->GetComponent<Cell>() : nullptr;
    if (!arrow || std::find(_directions.begin(), _directions.end(), arrow) == _directions.end()) return true;
    if (arrow == _target.get()) return false;
    SetTarget(arrow);
    return true;
}

void DirectionSelectLogic::EmergencyStop() {
    Unit* unit = GetUnit();
    Cell* cell = UnitCell();
    // A target the player already marked is kept.
    if (_target || !unit || !cell || !cell->data()) return;
    const auto facing = UtilitesUnits::GetDirection(unit);
    for (const auto& arrow : _directions) {
        Cell* a = arrow.get();
        if (a && a->data() && GameUtils::GetDirection(cell->data(), a->data()) == facing) {
            SetTarget(a);
            return;
        }
    }
}

void DirectionSelectLogic::DestroyArrows() {
    for (auto& arrow : _directions) {
        if (Cell* a = arrow.get()) {
            // Stops the fade, which one of the arrows hosts and which uses this object's fields.
            a->StopAllCoroutines();
            a->SetData(nullptr);
            a->gameObject()->world().Destroy(a->gameObject());
        }
        arrow = nullptr;
    }
}

void DirectionSelectLogic::Clear() {
    // Hiding comes first because it needs the arrows still there; it also resets the shown flag,
    // so arrows made later can be shown.
    ShowDirections(false);
    DestroyArrows();
    _target = nullptr;
}
