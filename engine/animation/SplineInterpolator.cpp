/*
 * Moves its object along timed nodes on a cubic curve, easing the pace within each segment. Nodes
 * are added first, in order of rising time, then the loop may be closed, and then the
 * interpolation is started. From there each Advance adds to the clock and applies the pose, until
 * the last node's time is reached and the end callback runs.
 */
#include "engine/animation/SplineInterpolator.h"

#include <cmath>

#include "core/Log.h"
#include "engine/maths/Mathf.h"

namespace korv::engine {

namespace {

// The share of a segment covered at share t of its time when the pace rises
// along a quarter sine over [0, in), stays steady until `out`, and falls along
// a quarter sine over (out, 1].
float EasedShare(float t, Vector2 easeInOut) {
    // The upper bound is kept at or above the lower, so the three stretches never overlap. With
    // (0, 1) the share equals t; with (0.5, 0.5) and t = 0.25 it is about 0.146.
    const float in = Mathf::Clamp01(easeInOut.x);
    const float out = Mathf::Clamp(easeInOut.y, in, 1.0f);
    const float k = 2.0f / Mathf::PI;
    // Distance at a steady pace of 1, with each quarter sine covering 2/pi of its span.
    const float total = in * k + (out - in) + (1.0f - out) * k;
    // Neither division can be by zero: the first needs t < in, the last t > out with t at most 1.
    float covered;
    if (t < in)
        covered = in * k * (1.0f - std::cos(t / in * Mathf::PI / 2.0f));
    else if (t <= out)
        covered = in * k + (t - in);
    else
        covered = in * k + (out - in) + (1.0f - out) * k * std::sin((t - out) / (1.0f - out) * Mathf::PI / 2.0f);
    return total > 0.0f ? covered / total : t;
}

}  // namespace

void SplineInterpolator::RegisterType() { ComponentTypes::Register<SplineInterpolator>("SplineInterpolator"); }

void SplineInterpolator::OnEnable() {
    if (joined_) return;
    joined_ = true;
    AnimationSystem::Of(gameObject()->world()).Add(*this, *this, AnimationSystem::Group::Splines);
}

void SplineInterpolator::Reset() {
    nodes_.clear();
    closed_ = false;
    running_ = false;
    time_ = 0;
    onEnd_ = nullptr;
}

void SplineInterpolator::AddPoint(Vector3 position, Quaternion rotation, float time, Vector2 easeInOut) {
    if (closed_) {
        Log::Error("Spline of '" + gameObject()->Path() + "': a node added after the loop was closed is ignored");
        return;
    }
    nodes_.push_back({position, rotation.normalized(), time, easeInOut});
}

// Appends a copy of the first node with a later time: nodes at 0, 1 and 2 joined at 3 become four,
// the last at the first's place. Does nothing without nodes or when already closed.
void SplineInterpolator::SetAutoCloseMode(float joiningPointTime) {
    if (nodes_.empty() || closed_) return;
    Node first = nodes_.front();
    first.time = joiningPointTime;
    nodes_.push_back(first);
    closed_ = true;
}

// The clock starts at the first node's time, not at 0, and the object is placed there at once.
void SplineInterpolator::StartInterpolation(std::function<void()> onEnd, bool rotations) {
    onEnd_ = std::move(onEnd);
    rotations_ = rotations;
    time_ = nodes_.empty() ? 0.0f : nodes_.front().time;
    running_ = !nodes_.empty();
    if (!running_) {
        Log::Error("Spline of '" + gameObject()->Path() + "': started without nodes");
        return;
    }
    Apply();
}

// With nodes at 0, 1 and 3, time 2 gives segment 1 and t = 0.5 before easing. Times outside the
// range are clamped to the first or last segment, and a segment without duration counts as
// finished.
int SplineInterpolator::Segment(float time, float& share) const {
    const int last = static_cast<int>(nodes_.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Node& a = nodes_[static_cast<size_t>(i)];
        const Node& b = nodes_[static_cast<size_t>(i) + 1];
        if (time < b.time || i == last - 1) {
            const float span = b.time - a.time;
            const float t = span > 0.0f ? Mathf::Clamp01((time - a.time) / span) : 1.0f;
            share = EasedShare(t, a.easeInOut);
            return i;
        }
    }
    share = 0;
    return 0;
}

// Needs at least two nodes, which PositionAt ensures. For a loop A, B, C, A both ends get (B - C)
// / 2, so the curve passes the seam without a kink.
Vector3 SplineInterpolator::Tangent(int node) const {
    const int n = static_cast<int>(nodes_.size());
    auto at = [&](int i) { return nodes_[static_cast<size_t>(i)].position; };
    if (closed_ && n > 2 && (node == 0 || node == n - 1))
        return (at(1) - at(n - 2)) * 0.5f;  // the first and the closing node are one point
    if (node == 0) return at(1) - at(0);
    if (node == n - 1) return at(n - 1) - at(n - 2);
    return (at(node + 1) - at(node - 1)) * 0.5f;
}

Vector3 SplineInterpolator::PositionAt(float time) const {
    if (nodes_.empty()) return {};
    if (nodes_.size() == 1) return nodes_.front().position;
    float s = 0;
    const int i = Segment(time, s);
    const Vector3 p0 = nodes_[static_cast<size_t>(i)].position, p1 = nodes_[static_cast<size_t>(i) + 1].position;
    if (s <= 0.0f) return p0;
    if (s >= 1.0f) return p1;
    const Vector3 m0 = Tangent(i), m1 = Tangent(i + 1);
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite weights: at s = 0.5 they are 0.5, 0.5, 0.125 and -0.125.
    return p0 * (2 * s3 - 3 * s2 + 1) + p1 * (3 * s2 - 2 * s3) + m0 * (s3 - 2 * s2 + s) + m1 * (s3 - s2);
}

Quaternion SplineInterpolator::RotationAt(float time) const {
    if (nodes_.empty()) return Quaternion::identity();
    if (nodes_.size() == 1) return nodes_.front().rotation;
    float s = 0;
    const int i = Segment(time, s);
    return Quaternion::Slerp(nodes_[static_cast<size_t>(i)].rotation, nodes_[static_cast<size_t>(i) + 1].rotation, s);
}

void SplineInterpolator::Apply() {
    const float t = static_cast<float>(time_);
    transform()->SetPosition(PositionAt(t));
    if (rotations_) transform()->SetRotation(RotationAt(t));
}

void SplineInterpolator::Advance(float dt, float) {
    if (!running_) return;
    time_ += dt;
    const double end = nodes_.back().time;
    // Landing exactly on the end makes the last Apply use the final node's time, however far dt
    // overshot.
    if (time_ >= end - 1e-6) time_ = end;
    Apply();
    if (time_ < end) return;
    running_ = false;
    // Stopped and copied before the call, so the callback may reset or restart this spline,
    // replacing onEnd_, while it is still running.
    auto onEnd = onEnd_;
    if (onEnd) onEnd();
}

}  // namespace korv::engine
