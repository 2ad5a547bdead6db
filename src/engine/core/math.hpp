#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace od {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0..1 extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for the last few bits.
bool Approximately(float a, float b);
/// The nearest integer, halves going to the even one; saturates at the ends of `int`.
int RoundToInt(double value);
float MoveTowards(float from, float to, float maxStep);

/// A point or an offset. Everywhere in the game x runs right and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}
    static constexpr Vec2 All(float value) { return {value, value}; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
    /// Axis 0 is x, axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// The zero vector stays zero.
    Vec2 Normalized() const;
    /// Counter-clockwise.
    Vec2 Rotated(float degrees) const;
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
    static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    static constexpr Rect Between(Vec2 low, Vec2 high) { return {low, high - low}; }
    static constexpr Rect Around(Vec2 center, Vec2 extent) { return {center - extent / 2, extent}; }

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size / 2; }
    /// The point at the given fractions of the width and height.
    constexpr Vec2 At(Vec2 fraction) const { return min + size * fraction; }
    constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    constexpr Rect Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), size - by.Total()}; }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToOffset(point); }
    /// The smallest axis-aligned rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToOffset(inner.xAxis), ApplyToOffset(inner.yAxis), Apply(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A collapsed transform has no inverse and answers one that maps everything to the origin.
    Affine Inverse() const;
    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace od
