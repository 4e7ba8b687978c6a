#pragma once
// A unit's floating combat texts: a queue that lets one text out per
// spawnPause, damage texts first, with texts of one attacker held back until
// the card-use playback releases them hit by hit. In a battle with a HUD each
// text goes to the unit's floating-text list, made from the template at
// hudTextName on the HUD's canvas and kept over an anchor hudTextOffest above
// the unit; without one it shows as a FloatingText made from the template at
// textEffectName, rising from the top of the unit's collider. The spawner runs
// (per-frame) only while texts wait.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "presentation/effects/SpawnTextEnums.h"

class HUDTextColorTemplate;

namespace korv::engine {
class GameObject;
class UIFloatingTexts;
}  // namespace korv::engine

class DamageTextSpawner : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DamageTextSpawner";

    // One text.
    class SpawnText {
    public:
        using IconType = SpawnTextEnums::IconType;
        // An int, or a text (icon None); empty for no value.
        using Value = std::variant<std::monostate, int32_t, std::string>;
        // The value that marks a miss.
        static constexpr int32_t MISS_VALUE = INT32_MIN;

        IconType icon = IconType::None;
        Value val;
        // The unit that caused it; -1 for none.
        int32_t unitId = -1;
        // Held back until ManualSpawn of its unit id.
        bool manualSpawn = false;
        // At least 1: the text ends with "x" and the number.
        int32_t duration = 0;

        SpawnText(IconType icon, Value val, int32_t unitId) : icon(icon), val(std::move(val)), unitId(unitId) {}

        bool IsDamageText() const { return icon == IconType::Damage || icon == IconType::Miss; }
        bool IsNegativeEffect() const;
        // The rich text shown, coloured by the table when it has the icon; each
        // colour tag it opens is closed, and no other (a tag without its pair
        // would show as text: "& 12", not "& 12</color>"). The icons Damage, Flame,
        // Miss, Effort, Defence, Cards and ActionPoint need an int value
        // (InvalidOperationException otherwise).
        std::string GetText(const HUDTextColorTemplate* colorTemplate) const;
        // The icon's glyph with its blank ("" for None).
        static const char* Glyph(IconType icon);
    };

    // The owner, told after each queued text is shown.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnSpawnText() = 0;
    };

    float spawnPause = 0.2f;
    std::string textEffectName = "Prefabs/UI/DamageText";
    std::string hudTextName = "Prefabs/UI/UnitHUDText";
    float hudTextOffest = 2.5f;
    // Seconds a text stays fully shown on the floating-text list.
    static constexpr float HUD_TEXT_STAY = 0.5f;
    // The floating-text list's scale on small screens.
    static constexpr float SMALL_SCREEN_HUD_TEXT_SCALE = 1.5f;

    static void RegisterType();

    void Add(const SpawnText& text);
    void SetManulSpawn(bool val, int32_t unitId);
    bool IsManualSpawn() const { return _manualSpawn; }
    void ManualSpawn(int32_t unitId);
    void Clear();
    int32_t GetQueueCount() const { return static_cast<int32_t>(_textSpawnQueue.size()); }
    int32_t GetDamageMessagesCount() const;
    void SpawnNormalText(const std::string& text);
    // Stores the flag and switches the floating-text list on or off.
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }
    void SetListener(IListener* listener) { _listener = listener; }

    const std::vector<SpawnText>& queue() const { return _textSpawnQueue; }
    // The unit's floating-text list on the HUD's canvas, or none (no HUD, or no template).
    korv::engine::UIFloatingTexts* HudTextInstance() const;
    // The anchor the floating-text list follows, or none.
    korv::engine::GameObject* HudTextAnchor() const { return _hudTextAnchor.get(); }

    // Switches itself off and makes the floating-text list when the battle has a HUD.
    void Start() override;
    void Update() override;
    // The floating-text list and its anchor go with the spawner.
    void OnDestroy() override;

private:
    // Shows one text (nothing while invisible).
    void Show(const SpawnText& text);
    void ShowFloatingText(const std::string& text);
    void CreateHudText();
    // Removes the queued text at the index, shows it and tells the owner.
    void SpawnAt(size_t index);

    korv::engine::Ref<korv::engine::GameObject> _hudTextInstance;
    korv::engine::Ref<korv::engine::GameObject> _hudTextAnchor;
    korv::engine::Ref<HUDTextColorTemplate> _colorTemplate;
    std::vector<SpawnText> _textSpawnQueue;
    float _timer = 0;
    bool _manualSpawn = false;
    bool _visible = true;
    IListener* _listener = nullptr;
};
