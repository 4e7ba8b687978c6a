#pragma once
// Moves its transform once along nodes met at given times: positions on a
// cubic Hermite curve through the nodes, rotations by spherical interpolation
// between them, each segment's pace shaped by its start node's ease pair (the
// shares of the segment spent speeding up and from where it slows down;
// (0, 1) keeps a steady pace). It advances in the frame's animation phase on
// scaled time and calls the end notice once the last node's time is reached.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"

namespace korv::engine {

class SplineInterpolator : public Behaviour, public IAnimated {
public:
    static void RegisterType();

    struct Node {
        Vector3 position;
        Quaternion rotation;
        float time = 0;
        Vector2 easeInOut{0, 1};
    };

    // Forgets the nodes and stops.
    void Reset();
    // Nodes are met in the order added; their times should grow.
    void AddPoint(Vector3 position, Quaternion rotation, float time, Vector2 easeInOut);
    // The path returns to its first node at that time.
    void SetAutoCloseMode(float joiningPointTime);
    // Starts at the first node; onEnd runs once the last node is reached. Without rotations only positions move.
    void StartInterpolation(std::function<void()> onEnd, bool rotations);

    bool IsRunning() const { return running_; }
    float CurrentTime() const { return static_cast<float>(time_); }
    const std::vector<Node>& Nodes() const { return nodes_; }

    // The pose at a time of the path.
    Vector3 PositionAt(float time) const;
    Quaternion RotationAt(float time) const;

    void Advance(float dt, float unscaledDt) override;

protected:
    void OnEnable() override;

private:
    // The segment holding the time and the eased share of it passed.
    int Segment(float time, float& share) const;
    Vector3 Tangent(int node) const;
    void Apply();

    std::vector<Node> nodes_;
    bool closed_ = false;
    bool running_ = false;
    bool rotations_ = true;
    // Kept in double so that many small steps still meet the nodes' times.
    double time_ = 0;
    std::function<void()> onEnd_;
    bool joined_ = false;
};

}  // namespace korv::engine
