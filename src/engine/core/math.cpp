/*
 * Vector, angle and interpolation helpers over GLM, with guards so that input such as a zero
 * vector or equal bounds gives a plain value instead of NaN. They keep no state. EulerDegrees and
 * ToEulerDegrees depend on the same rotation order and must change together.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(glm::dot(v, v));
    return length > 1e-20f ? v / length : Vec3{0.0f};
}

Vec2 Normalized(Vec2 v) {
    const float length = std::sqrt(glm::dot(v, v));
    return length > 1e-20f ? v / length : Vec2{0.0f};
}

Quat EulerDegrees(Vec3 degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3{1, 0, 0});
    const Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3{0, 1, 0});
    const Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3{0, 0, 1});
    return qy * qx * qz;
}

Quat EulerDegrees(float x, float y, float z) {
    return EulerDegrees(Vec3{x, y, z});
}

// Brings an angle into [0, 360): -90 becomes 270. The second test is needed because a tiny
// negative plus 360 rounds to 360 in a float.
static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f)
        d -= 360.0f;
    return d;
}

Vec3 ToEulerDegrees(Quat q) {
    // Inverse of qy * qx * qz: read pitch from the rotated forward axis, then yaw and roll.
    const Mat4 m = glm::mat4_cast(glm::normalize(q));
    // The rotated forward axis has y = -sin(pitch). Rounding can push it just past 1, where asin
    // would give NaN, hence the clamp.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same line, so roll stays 0 and
        // yaw takes the whole turn, read from the rotated x axis.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Normalized(forward);
    if (f == Vec3{0.0f})
        return Quat{1, 0, 0, 0};
    Vec3 r = Normalized(glm::cross(up, f));
    // With forward along up the cross product is zero, so another helper axis is needed: forward
    // +y gives r = z x y = -x.
    if (r == Vec3{0.0f})
        r = Normalized(glm::cross(Vec3{0, 0, 1} == f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f));
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis{r, u, f};
    return glm::normalize(glm::quat_cast(basis));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 delta = target - current;
    const float distance = std::sqrt(glm::dot(delta, delta));
    // The zero test matters for a negative maxDelta, where the first test fails and the division
    // below would give NaN.
    if (distance <= maxDelta || distance == 0.0f)
        return target;
    return current + delta / distance * maxDelta;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f)
        return Lerp(a, b, t);
    const Vec3 from = a / la, to = b / lb;
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    Vec3 direction = from;
    if (angle > kPi - 1e-4f) {
        // Opposite: any axis square to both will do; the vertical one unless they are vertical.
        Vec3 axis = glm::cross(from, kUp);
        if (glm::length(axis) < 1e-4f)
            axis = glm::cross(from, kRight);
        direction = glm::angleAxis(angle * t, glm::normalize(axis)) * from;
    } else if (angle > 1e-5f) {
        // At 90 degrees and t = 0.5 both weights are 0.707. Near 0 and 180 degrees sin(angle)
        // nears zero, so those angles are kept out of this branch.
        direction = (std::sin((1.0f - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle);
    }
    return direction * (la + (lb - la) * t);
}

float InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length == 0.0f)
        return 0.0f;
    // floor wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. Rounding can make the
    // result equal to length itself.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float DeltaAngle(float currentDegrees, float targetDegrees) {
    float delta = Repeat(targetDegrees - currentDegrees, 360.0f);
    // Picks the shorter way round: 350 to 10 gives 20, while 10 to 350 gives 340 and so -20.
    // Exactly half a turn stays +180.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotation's columns equals R * S without a full matrix product.
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4{position, 1.0f};
    return m;
}

} // namespace eng
