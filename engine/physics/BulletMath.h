// BulletMath: conversions between glm and Bullet's vectors and transforms, for engine/physics' own files.
#pragma once

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace rg::detail {

inline btVector3 toBullet(glm::vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 toGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
// A rigid pose (rotation and translation, no scale) as Bullet's transform.
inline btTransform toBullet(const glm::mat4& pose) {
    const btMatrix3x3 basis(pose[0][0], pose[1][0], pose[2][0],  //
                            pose[0][1], pose[1][1], pose[2][1],  //
                            pose[0][2], pose[1][2], pose[2][2]);
    return btTransform(basis, btVector3(pose[3][0], pose[3][1], pose[3][2]));
}

}  // namespace rg::detail
