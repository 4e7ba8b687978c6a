#pragma once
// Plays the sprites of its sprite's atlas whose names start with a prefix as
// a flip-book, in name order, at a frame rate of the game's frame time
// (at most one frame a step), looping or stopping on the last, optionally
// from a random frame.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class UISprite;
}

class UISpriteAnimationExtended : public korv::engine::Behaviour {
public:
    static void RegisterType();

    int mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    // Its own object's sprite when none is set.
    korv::engine::Ref<korv::engine::UISprite> mSprite;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
    bool rndStart = false;

    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    int framesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int fps) { mFPS = fps; }
    const std::string& namePrefix() const { return mPrefix; }
    // A different prefix rebuilds the list.
    void SetNamePrefix(const std::string& prefix);
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool isPlaying() const { return mActive; }

    void RebuildSpriteList();
    void SetRndIndex();
    // Playing again from the first frame.
    void Reset();

    void Start() override;
    void OnEnable() override { SetRndIndex(); }
    void Update() override;
};
