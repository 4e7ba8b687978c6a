/*
 * Steps a sprite through a sorted list of atlas sprite names. RebuildSpriteList fills the list in
 * Start and on a change of prefix, and Update moves mIndex along it and writes the name into the
 * sprite. An index chosen by SetRndIndex does not touch the sprite until the next step.
 */
#include "legacy/widgets/UISpriteAnimationExtended.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldWidgets.h"

namespace engine = korv::engine;

void UISpriteAnimationExtended::RegisterType() {
    using A = UISpriteAnimationExtended;
    engine::ComponentTypes::Register<A>("OldToolkit.UISpriteAnimationExtended")
        .Field("mFPS", &A::mFPS)
        .Field("mPrefix", &A::mPrefix)
        .Field("mLoop", &A::mLoop)
        .Field("mSprite", &A::mSprite)
        .Field("rndStart", &A::rndStart);
}

void UISpriteAnimationExtended::SetNamePrefix(const std::string& prefix) {
    if (mPrefix == prefix) return;
    mPrefix = prefix;
    RebuildSpriteList();
}

void UISpriteAnimationExtended::RebuildSpriteList() {
    if (!mSprite) mSprite = GetComponent<engine::UISprite>();
    mSpriteNames.clear();
    if (!mSprite || !mSprite->atlas) return;
    for (const engine::UISpriteData& sprite : mSprite->atlas->spriteList)
        if (sprite.name.starts_with(mPrefix)) mSpriteNames.push_back(sprite.name);
    // Names sort character by character, so "run_10" comes before "run_2" unless the numbers are
    // zero-padded.
    std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void UISpriteAnimationExtended::SetRndIndex() {
    if (rndStart && mSpriteNames.size() > 1) mIndex = engine::Random::Range(0, static_cast<int>(mSpriteNames.size()));
}

void UISpriteAnimationExtended::Start() {
    RebuildSpriteList();
    SetRndIndex();
}

void UISpriteAnimationExtended::Update() {
    if (!mActive || mSpriteNames.size() < 2 || mFPS <= 0) return;
    mDelta += engine::Time::deltaTime();
    const float rate = 1.0f / static_cast<float>(mFPS);
    if (mDelta <= rate) return;
    // The remainder is carried over: at 10 FPS a frame of 0.25 s leaves 0.15, so the next Update
    // steps again.
    mDelta -= rate;
    if (++mIndex >= static_cast<int>(mSpriteNames.size())) {
        mIndex = 0;
        mActive = mLoop;
        // Returning before the name is written leaves the last sprite showing, although mIndex is
        // already 0.
        if (!mActive) return;
    }
    if (mSprite) mSprite->spriteName = mSpriteNames[static_cast<size_t>(mIndex)];
}

void UISpriteAnimationExtended::Reset() {
    mActive = true;
    mIndex = 0;
    if (mSprite && !mSpriteNames.empty()) mSprite->spriteName = mSpriteNames.front();
}
