/*
 * Lets a unit's waiting texts out one at a time and draws them. Add queues a text and switches the
 * component on; from there Update picks a free text by timer, or ManualSpawn releases a held one
 * at once. Both paths end in SpawnAt, which removes the entry, shows it and tells the listener.
 * GetText builds the rich text, and ShowFloatingText sends it to the HUD list when CreateHudText
 * has made one in Start, or else to a fresh prefab instance.
 */
#include "presentation/effects/DamageTextSpawner.h"

#include "core/Exceptions.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldFloatingTexts.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "battle/GameLogic.h"
#include "battle/BattleHud.h"
#include "shell/ApplicationWrapper.h"
#include "hud/HUDTextColorTemplate.h"
#include "presentation/effects/FloatingText.h"

using korv::engine::GameObject;
using korv::engine::Vector3;
using IconType = SpawnTextEnums::IconType;

namespace {

// These icons show a gain with a plus sign: 3 reads "+3", while -2 already carries its own sign.
bool IsSignedCount(IconType icon) {
    return icon == IconType::Effort || icon == IconType::Defence || icon == IconType::Cards || icon == IconType::ActionPoint;
}

// Heal, Rage and None are left out, so they may carry ready-made text instead of a number.
bool NeedsInt(IconType icon) {
    return icon == IconType::Damage || icon == IconType::Flame || icon == IconType::Miss || IsSignedCount(icon);
}

std::string ColorTag(korv::engine::Color color) {
    return "<color=#" + korv::engine::ColorUtility::ToHtmlStringRGB(color) + ">";
}

}  // namespace

// ---- one text ----

const char* DamageTextSpawner::SpawnText::Glyph(IconType icon) {
    // Damage and Miss share a glyph, as do Flame and Rage, so code that must tell them apart has
    // to look at the icon.
    switch (icon) {
        case IconType::Damage: return "& ";
        case IconType::Heal: return "* ";
        case IconType::Flame: return "# ";
        case IconType::Effort: return "\xC3\xB7 ";
        case IconType::Defence: return "~ ";
        case IconType::Cards: return "\xC2\xBD ";
        case IconType::ActionPoint: return "\xC2\xBC ";
        case IconType::Rage: return "# ";
        case IconType::Miss: return "& ";
        default: return "";
    }
}

bool DamageTextSpawner::SpawnText::IsNegativeEffect() const {
    if (IsDamageText()) return true;
    // Past the damage icons only an int can count as negative. Effort runs the other way from the
    // rest: +2 Effort is negative, +2 Defence is not.
    const int32_t* value = std::get_if<int32_t>(&val);
    if (!value) return false;
    if (icon == IconType::Defence || icon == IconType::Cards || icon == IconType::ActionPoint) return *value < 0;
    if (icon == IconType::Effort) return *value > 0;
    return false;
}

std::string DamageTextSpawner::SpawnText::GetText(const HUDTextColorTemplate* colorTemplate) const {
    // A text without a value ends here, before the whole-number check, so it gives an empty string
    // and no exception, even for Damage.
    if (std::holds_alternative<std::monostate>(val)) return "";
    const int32_t* number = std::get_if<int32_t>(&val);
    if (NeedsInt(icon) && !number)
        throw korv::InvalidOperationException("DamageTextSpawner: the text of icon " + korv::EnumToString(icon) +
                                              " needs a whole number");
    std::string prefix = Glyph(icon);
    // The value's colour, when the table has the icon, is closed after the value: every tag
    // opened is closed, and no other.
    std::string closing;
    if (const HUDTextColorTemplate::ColorTemplate* entry = colorTemplate ? colorTemplate->Find(icon) : nullptr) {
        // MISS_VALUE is INT32_MIN, so a miss counts as negative and takes the negative colour.
        const bool negative = number && *number < 0;
        prefix = ColorTag(entry->iconColor) + prefix + "</color>" + ColorTag(negative ? entry->negativeTextColor : entry->textColor);
        closing = "</color>";
    }
    std::string text;
    if (icon == IconType::Damage || icon == IconType::Flame || icon == IconType::Miss) {
        // The check above has already thrown for these icons when there is no int, so number is
        // not null here.
        text = prefix + (*number == MISS_VALUE ? std::string("MISS") : std::to_string(*number)) + closing;
    } else {
        // No value was ruled out at the top, so what is not an int must be a string and std::get
        // cannot throw.
        const std::string value = number ? std::to_string(*number) : std::get<std::string>(val);
        const bool plus = IsSignedCount(icon) && number && *number > 0;
        text = prefix + (plus ? "+" : "") + value + closing;
    }
    // Added after the closing tag, so the count stays outside the value's colour. Damage 12 with
    // duration 2 and no table gives "& 12x2"; duration 0 adds nothing.
    if (duration >= 1) text += "x" + std::to_string(duration);
    return text;
}

// ---- the spawner ----

void DamageTextSpawner::RegisterType() {
    korv::engine::ComponentTypes::Register<DamageTextSpawner>(TYPE_NAME)
        .Field("spawnPause", &DamageTextSpawner::spawnPause)
        .Field("textEffectName", &DamageTextSpawner::textEffectName)
        .Field("hudTextName", &DamageTextSpawner::hudTextName)
        .Field("hudTextOffest", &DamageTextSpawner::hudTextOffest);
}

// The spawner runs only while texts wait (a text queued before the first frame keeps it on).
void DamageTextSpawner::Start() {
    if (_textSpawnQueue.empty()) SetEnabled(false);
    CreateHudText();
}

void DamageTextSpawner::CreateHudText() {
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    korv::engine::Canvas* canvas = hud ? hud->UICanvas() : nullptr;
    // A missing battle, HUD, canvas, name or prefab ends the setup without a list, and
    // ShowFloatingText then falls back to textEffectName.
    if (!canvas || hudTextName.empty()) return;
    const GameObject* prefab = korv::engine::Resources::Load<GameObject>(hudTextName);
    if (!prefab) return;
    korv::engine::World& world = gameObject()->world();
    GameObject* list = world.Instantiate(prefab);
    korv::engine::Transform* node = list->transform();
    node->SetParent(canvas->transform(), false);
    node->SetLocalPosition(Vector3::zero());
    node->SetLocalRotation(korv::engine::Quaternion::identity());
    node->SetLocalScale(Vector3::one());
    if (ApplicationWrapper::IsSmallScreen()) node->SetLocalScale(Vector3::one() * SMALL_SCREEN_HUD_TEXT_SCALE);
    GameObject* anchor = world.CreateGameObject("HudTextAnchor", gameObject()->scene());
    // As a child of the unit the anchor moves with it, so the follower needs no other link to the
    // unit.
    anchor->transform()->SetParent(transform(), false);
    anchor->transform()->SetLocalPosition({0, hudTextOffest, 0});
    if (auto* follower = list->GetComponent<korv::engine::UITargetFollower>()) {
        follower->target = anchor->transform();
        follower->Follow();
    }
    _hudTextInstance = list;
    _hudTextAnchor = anchor;
    _colorTemplate = list->GetComponent<HUDTextColorTemplate>();
    // SetVisible may have been called before the list existed, so the stored flag is applied now.
    if (!_visible) list->SetActive(false);
}

korv::engine::UIFloatingTexts* DamageTextSpawner::HudTextInstance() const {
    GameObject* list = _hudTextInstance.get();
    return list ? list->GetComponent<korv::engine::UIFloatingTexts>() : nullptr;
}

void DamageTextSpawner::OnDestroy() {
    // The list hangs under the HUD canvas, not under the unit, so it has to be destroyed
    // explicitly.
    if (GameObject* list = _hudTextInstance.get()) gameObject()->world().Destroy(list);
    _hudTextInstance = nullptr;
}

void DamageTextSpawner::SetVisible(bool visible) {
    _visible = visible;
    if (GameObject* list = _hudTextInstance.get()) list->SetActive(visible);
}

void DamageTextSpawner::Add(const SpawnText& text) {
    _textSpawnQueue.push_back(text);
    SetEnabled(true);
    // A text entering an empty queue finds the timer already full, so it need not wait out
    // spawnPause. Texts queued behind it leave the timer alone.
    if (_textSpawnQueue.size() == 1) _timer = spawnPause;
}

void DamageTextSpawner::SetManulSpawn(bool val, int32_t unitId) {
    _manualSpawn = val;
    // Only texts already queued for this unit change. A text added later keeps the manualSpawn
    // flag it came with, as Add does not look at _manualSpawn.
    for (SpawnText& text : _textSpawnQueue)
        if (text.unitId == unitId) text.manualSpawn = val;
}

void DamageTextSpawner::ManualSpawn(int32_t unitId) {
    for (size_t i = 0; i < _textSpawnQueue.size(); ++i)
        if (_textSpawnQueue[i].manualSpawn && _textSpawnQueue[i].unitId == unitId) {
            // Releases the oldest held text only, and must return at once because SpawnAt erases
            // from the queue being walked. The timer is not touched.
            SpawnAt(i);
            return;
        }
}

void DamageTextSpawner::Clear() {
    _manualSpawn = false;
    // The component stays enabled; the next Update finds the queue empty and switches it off.
    _textSpawnQueue.clear();
}

int32_t DamageTextSpawner::GetDamageMessagesCount() const {
    int32_t count = 0;
    for (const SpawnText& text : _textSpawnQueue)
        if (text.IsNegativeEffect()) ++count;
    return count;
}

void DamageTextSpawner::SpawnNormalText(const std::string& text) {
    if (!_visible || text.empty()) return;
    // Bypasses the queue: no pause applies and the listener is not told.
    ShowFloatingText(SpawnText(IconType::None, text, -1).GetText(_colorTemplate.get()));
}

void DamageTextSpawner::Update() {
    if (_textSpawnQueue.empty() || textEffectName.empty()) {
        SetEnabled(false);
        return;
    }
    _timer += korv::engine::Time::deltaTime();
    if (_timer <= spawnPause) return;
    // Restarted before a text is chosen, so when all are held back the next try comes only after
    // another full spawnPause.
    _timer = 0;
    // The queue's size stands for "none found"; the loop stops at the first text that is not held
    // back.
    size_t chosen = _textSpawnQueue.size();
    for (size_t i = 0; i < _textSpawnQueue.size() && chosen == _textSpawnQueue.size(); ++i)
        if (!_textSpawnQueue[i].manualSpawn) chosen = i;
    if (chosen == _textSpawnQueue.size()) return;
    // A queued damage text goes before any other kind. With Heal, held Damage, free Damage, index
    // 0 is chosen first and then replaced by 2. With only Heal and a held Damage, the Heal waits
    // too, so it cannot overtake the hit.
    if (!_textSpawnQueue[chosen].IsDamageText()) {
        bool anyDamage = false;
        size_t damage = _textSpawnQueue.size();
        for (size_t i = 0; i < _textSpawnQueue.size(); ++i) {
            if (!_textSpawnQueue[i].IsDamageText()) continue;
            anyDamage = true;
            if (!_textSpawnQueue[i].manualSpawn) {
                damage = i;
                break;
            }
        }
        if (anyDamage) {
            // Every damage text held back: nothing this time.
            if (damage == _textSpawnQueue.size()) return;
            chosen = damage;
        }
    }
    SpawnAt(chosen);
}

void DamageTextSpawner::SpawnAt(size_t index) {
    // Copied because the erase destroys the entry. The queue is already shorter when the listener
    // is called, so counts read there leave this text out. While invisible the text is still used
    // up and the listener still told.
    const SpawnText text = _textSpawnQueue[index];
    _textSpawnQueue.erase(_textSpawnQueue.begin() + static_cast<std::ptrdiff_t>(index));
    Show(text);
    if (_listener) _listener->OnSpawnText();
}

void DamageTextSpawner::Show(const SpawnText& text) {
    if (!_visible) return;
    ShowFloatingText(text.GetText(_colorTemplate.get()));
}

void DamageTextSpawner::ShowFloatingText(const std::string& text) {
    if (korv::engine::UIFloatingTexts* list = HudTextInstance()) {
        list->Add(text, korv::engine::Color::white(), HUD_TEXT_STAY);
        return;
    }
    if (textEffectName.empty()) return;
    const GameObject* prefab = korv::engine::Resources::Load<GameObject>(textEffectName);
    if (!prefab) return;
    GameObject* made = gameObject()->world().Instantiate(prefab);
    made->transform()->SetPosition(Vector3::zero());
    FloatingText* floating = made->GetComponent<FloatingText>();
    if (!floating) {
        // An instance without a FloatingText would have nothing to drive it, so it is removed
        // again.
        gameObject()->world().Destroy(made);
        return;
    }
    // From the top of the unit's collider; without one, from the anchor height.
    Vector3 offset(0, hudTextOffest, 0);
    // The offset is relative to the unit: a position of (0, 1, 0) and a bounds maximum of (0.5, 3,
    // 0.5) give (0.5, 2, 0.5).
    if (const auto* collider = GetComponent<korv::engine::Collider>())
        offset = collider->bounds().max() - transform()->position();
    floating->Prepare(text, transform(), offset);
}
