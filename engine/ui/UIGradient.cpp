/*
 * Registers the gradient component and turns a gradient into JSON and back. Dump writes the mode
 * as a number beside the two key lists. Load reads the same shape, accepting absent parts but no
 * unknown names. Colours and numbers inside a key go through their own codecs, with the caller's
 * context handed down.
 */
#include "engine/ui/UIGradient.h"

#include "engine/ComponentType.h"

namespace korv::engine {

namespace {

// A key without a time sits at 0.
float KeyTime(const nlohmann::json& key, const FieldContext& c) {
    float time = 0;
    const auto found = key.find("time");
    if (found != key.end()) FieldCodec<float>::Load(time, *found, c);
    return time;
}

}  // namespace

nlohmann::json FieldCodec<Gradient>::Dump(const Gradient& v) {
    nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
    for (const GradientColorKey& k : v.colorKeys()) colors.push_back({{"color", FieldCodec<Color>::Dump(k.color)}, {"time", k.time}});
    for (const GradientAlphaKey& k : v.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
    return {{"mode", static_cast<int>(v.mode)}, {"colorKeys", colors}, {"alphaKeys", alphas}};
}

// Builds the result in locals and assigns it in the last step, so v is untouched while entries are
// still being checked. A missing mode means Blend, and a missing key list stays empty.
void FieldCodec<Gradient>::Load(Gradient& v, const nlohmann::json& j, const FieldContext& c) {
    if (!j.is_object()) ThrowFieldType("a gradient {\"colorKeys\", \"alphaKeys\", \"mode\"}", j);
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    Gradient::Mode mode = Gradient::Mode::Blend;
    for (const auto& [key, value] : j.items()) {
        if (key == "mode") {
            // The type test comes first, so the conversion runs on integers alone: 1.0 or "1" is
            // refused before it.
            if (!value.is_number_integer() || (value.get<int>() != 0 && value.get<int>() != 1))
                ThrowFieldType("0 (blend) or 1 (fixed)", value);
            mode = static_cast<Gradient::Mode>(value.get<int>());
        } else if (key == "colorKeys" || key == "alphaKeys") {
            if (!value.is_array()) ThrowFieldType("a list of keys", value);
            for (const nlohmann::json& item : value) {
                if (!item.is_object()) ThrowFieldType("a key object", item);
                if (key == "colorKeys") {
                    GradientColorKey k;
                    const auto color = item.find("color");
                    if (color != item.end()) FieldCodec<Color>::Load(k.color, *color, c);
                    k.time = KeyTime(item, c);
                    colors.push_back(k);
                } else {
                    GradientAlphaKey k;
                    const auto alpha = item.find("alpha");
                    if (alpha != item.end()) FieldCodec<float>::Load(k.alpha, *alpha, c);
                    k.time = KeyTime(item, c);
                    alphas.push_back(k);
                }
            }
        } else {
            // An unknown name is refused, so a misspelt "colorkeys" shows up instead of quietly
            // giving no keys.
            ThrowFieldType(("a gradient without \"" + key + "\"").c_str(), value);
        }
    }
    v = Gradient(std::move(colors), std::move(alphas), mode);
}

void UIGradient::RegisterType() {
    ComponentTypes::Register<UIGradient>("UIGradient")
        .Field("gradient", &UIGradient::gradient)
        .Field("direction", &UIGradient::direction);
}

}  // namespace korv::engine
