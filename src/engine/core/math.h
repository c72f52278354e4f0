#pragma once
// Maths conventions of the whole program: left-handed, y up, +z forward, 32-bit floats.
// A positive yaw turns +z towards +x (yaw +90 degrees maps +z onto +x).

#define GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

// Unit vector along v, or zero for a zero (or denormal) vector instead of NaN.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

// Rotation from Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw).
Quat EulerDegrees(Vec3 degrees);
Quat EulerDegrees(float x, float y, float z);
// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of EulerDegrees.
Vec3 ToEulerDegrees(Quat q);

// Rotation that turns +z onto `forward` with +y as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float Lerp(float a, float b, float t); // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value); // clamped to [0, 1]; 0 when a == b
Vec3 Lerp(Vec3 a, Vec3 b, float t);
// Turns `a` towards `b` through the angle between them while its length goes linearly from the
// one to the other (t clamped to [0, 1]); straight Lerp when either is zero.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
float Clamp01(float v);
float Repeat(float t, float length);
float SmoothStep(float from, float to, float t);
float DeltaAngle(float currentDegrees, float targetDegrees);

// Translation, rotation, scale composed as T * R * S.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace eng
