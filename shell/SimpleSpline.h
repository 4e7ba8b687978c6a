#pragma once
// A cubic Hermite curve through points, with an arc-length table of 100 steps
// for travel at a constant speed.

#include <vector>

#include "engine/maths/Vector.h"

class SimpleSpline {
public:
    struct TimeLength {
        float time = 0;
        // Arc length from the start up to that time.
        float length = 0;
    };
    static constexpr int kLengthSteps = 100;

    // Recompute tangents and lengths after every added point.
    bool autoCalc = true;

    void AddPoint(korv::engine::Vector3 point);
    void RecalcTangents();
    // t over the whole curve.
    korv::engine::Vector3 Interpolate(float t) const;
    // t within the segment starting at a point; an index outside the points gives the zero vector.
    korv::engine::Vector3 Interpolate(int fromIndex, float t) const;
    // t as a share of the curve's length.
    korv::engine::Vector3 InterpolateConstantSpeed(float t) const;

    int GetNumPoints() const { return static_cast<int>(_points.size()); }
    float GetTotalLength() const { return _totalLength; }
    const std::vector<korv::engine::Vector3>& Tangents() const { return _tangents; }
    void Clear();

private:
    void RebuildLengths();

    std::vector<korv::engine::Vector3> _points;
    std::vector<korv::engine::Vector3> _tangents;
    std::vector<TimeLength> _timeLengthList;
    float _totalLength = 0;
};
