#pragma once
// A minimum and a maximum set in configuration, and a random draw between them.
#include <random>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace game::Utilities {

template <class T>
class BaseRange {
public:
    BaseRange() = default;
    BaseRange(T min, T max) : _min(min), _max(max) {}
    virtual ~BaseRange() = default;

    T Min() const { return _min; }
    void SetMin(T value) { _min = value; }
    T Max() const { return _max; }
    void SetMax(T value) { _max = value; }

    virtual T GetRandom() = 0;

    T _min{};
    T _max{};
};

// Both ends can be drawn.
class FloatRange : public BaseRange<float> {
public:
    using BaseRange::BaseRange;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("_min", &FloatRange::_min), engine::Field("_max", &FloatRange::_max)};
    }
    float GetRandom() override { return engine::Random::Global().Range(_min, _max); }
};

// The maximum itself is never drawn (the minimum is, when both are equal).
class IntRange : public BaseRange<int> {
public:
    using BaseRange::BaseRange;
    static constexpr auto Fields() {
        return std::tuple{engine::Field("_min", &IntRange::_min), engine::Field("_max", &IntRange::_max)};
    }
    int GetRandom() override { return engine::Random::Global().Range(_min, _max); }
};

// Draws from its own generator: Min + r × (Max − Min), r in [0, 1).
class DoubleRange : public BaseRange<double> {
public:
    DoubleRange() = default;
    DoubleRange(double min, double max) : BaseRange(min, max) {}
    static constexpr auto Fields() {
        return std::tuple{engine::Field("_min", &DoubleRange::_min),
                          engine::Field("_max", &DoubleRange::_max)};
    }
    double GetRandom() override {
        return _min + std::uniform_real_distribution<double>(0.0, 1.0)(_rnd) * (_max - _min);
    }

private:
    std::mt19937_64 _rnd{std::random_device{}()};
};

}  // namespace game::Utilities
