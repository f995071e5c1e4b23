/*
 * Converts vectors, quaternions and poses by value between the two libraries.
 */
#pragma once

// Engine-internal (pulls in Bullet): conversions between glm and Bullet types.

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "physics_pose.h"

namespace ck::physics_math {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last while glm's takes it first, so the order differs between the
// two directions.
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
// Carries rotation and position only; the pose's scale is dropped and has to be applied to the
// shape separately.
inline btTransform ToBt(const PhysicsPose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }

}  // namespace ck::physics_math
