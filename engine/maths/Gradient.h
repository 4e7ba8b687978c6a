#pragma once
// A colour gradient: colour keys and alpha keys over 0..1, blended between
// neighbouring keys (or held at the next key in fixed mode). Without keys it
// is opaque white.

#include <vector>

#include "engine/maths/Color.h"

namespace korv::engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };

    // Opaque white from 0 to 1.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode mode = Mode::Blend);

    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Mode mode = Mode::Blend;

    // The colour at the time (clamped to 0..1): before the first key its
    // value, after the last the last one's, between two keys blended (or, in
    // fixed mode, the later key's).
    Color Evaluate(float time) const;

    bool operator==(const Gradient& o) const {
        return mode == o.mode && colorKeys_ == o.colorKeys_ && alphaKeys_ == o.alphaKeys_;
    }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace korv::engine
