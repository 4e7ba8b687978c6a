/*
 * Remembers started tweens by reference, so that KillAll can stop those that still exist.
 */
#include "shell/TweenerTweens.h"

#include <algorithm>

void TweenerTweens::Keep(korv::engine::Tween& tween) {
    // Dropping dead references here keeps the list from growing with each tween started.
    std::erase_if(_tweens, [](const auto& kept) { return !kept; });
    _tweens.emplace_back(&tween);
}

void TweenerTweens::KillAll() {
    for (auto& kept : _tweens)
        if (kept) kept->Kill();
    _tweens.clear();
}
