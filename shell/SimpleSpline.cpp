/*
 * Builds a smooth curve through added points and samples it in two ways. AddPoint leads to
 * RecalcTangents, which derives one tangent per point and then has RebuildLengths measure the
 * curve. Interpolate reads points and tangents directly, while InterpolateConstantSpeed first
 * turns a share of the length into a curve time through the table, so it needs that table to be up
 * to date.
 */
#include "shell/SimpleSpline.h"

#include "engine/maths/Mathf.h"

namespace engine = korv::engine;

void SimpleSpline::AddPoint(engine::Vector3 point) {
    _points.push_back(point);
    // Each added point redoes all tangents and 100 samples; for many points, switch autoCalc off
    // and call RecalcTangents once at the end.
    if (autoCalc) RecalcTangents();
}

void SimpleSpline::RecalcTangents() {
    const int n = GetNumPoints();
    if (n <= 1) return;
    // First and last points within about 0.00001 of each other make a closed curve. Both ends then
    // share one tangent taken across the seam, so the loop has no kink there. For an open curve at
    // x = 0, 2, 6 the tangents are 1, 3 and 2.
    const bool closed = (_points[0] - _points[n - 1]).sqrMagnitude() < 1e-10f;
    _tangents.assign(n, engine::Vector3::zero());
    _tangents[0] = closed ? (_points[1] - _points[n - 2]) * 0.5f : (_points[1] - _points[0]) * 0.5f;
    for (int i = 1; i < n - 1; ++i) _tangents[i] = (_points[i + 1] - _points[i - 1]) * 0.5f;
    _tangents[n - 1] = closed ? _tangents[0] : (_points[n - 1] - _points[n - 2]) * 0.5f;
    RebuildLengths();
}

void SimpleSpline::RebuildLengths() {
    _timeLengthList.clear();
    _timeLengthList.reserve(kLengthSteps);
    _totalLength = 0;
    engine::Vector3 previous = Interpolate(0.0f);
    for (int step = 1; step <= kLengthSteps; ++step) {
        const float t = static_cast<float>(step) / kLengthSteps;
        const engine::Vector3 sample = Interpolate(t);
        _totalLength += engine::Vector3::Distance(previous, sample);
        _timeLengthList.push_back({t, _totalLength});
        previous = sample;
    }
}

engine::Vector3 SimpleSpline::Interpolate(float t) const {
    // With three points and t = 0.75, u is 1.5: segment 1, halfway along. At t = 1 the segment is
    // the last point's index, which the overload returns as it is.
    const float u = static_cast<float>(GetNumPoints() - 1) * t;
    const int segment = static_cast<int>(u);
    return Interpolate(segment, u - static_cast<float>(segment));
}

engine::Vector3 SimpleSpline::Interpolate(int fromIndex, float t) const {
    const int n = GetNumPoints();
    if (fromIndex < 0 || fromIndex >= n) return engine::Vector3::zero();
    if (fromIndex == n - 1 || t == 0) return _points[fromIndex];
    if (t == 1) return _points[fromIndex + 1];
    // A missing tangent counts as zero, which leaves a straight line between the two points.
    const engine::Vector3 m0 = fromIndex < static_cast<int>(_tangents.size()) ? _tangents[fromIndex] : engine::Vector3{};
    const engine::Vector3 m1 =
        fromIndex + 1 < static_cast<int>(_tangents.size()) ? _tangents[fromIndex + 1] : engine::Vector3{};
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * _points[fromIndex] + (3 * t2 - 2 * t3) * _points[fromIndex + 1] +
           (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1;
}

engine::Vector3 SimpleSpline::InterpolateConstantSpeed(float t) const {
    if (t > 0 && t < 1) {
        const float wanted = _totalLength * t;
        float previousTime = 0;
        float previousLength = 0;
        bool found = false;
        for (const TimeLength& entry : _timeLengthList) {
            // The strict comparison keeps the divisor above zero, since previousLength <= wanted <
            // entry.length. Between entries (0.40, length 4) and (0.41, length 6), a wanted length
            // of 5 gives t = 0.405.
            if (entry.length > wanted) {
                t = previousTime + (entry.time - previousTime) * (wanted - previousLength) / (entry.length - previousLength);
                found = true;
                break;
            }
            previousTime = entry.time;
            previousLength = entry.length;
        }
        // Reached when the table is empty or rounding puts the wanted length at the very end.
        if (!found) t = 1;
    }
    return Interpolate(engine::Mathf::Clamp01(t));
}

void SimpleSpline::Clear() {
    _points.clear();
    _tangents.clear();
    _timeLengthList.clear();
    _totalLength = 0;
}
