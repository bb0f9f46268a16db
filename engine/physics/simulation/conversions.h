/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, and provides the
 * axis-aligned box used for bounds and region queries.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// Nothing in Bullet depends on handedness, so coordinates pass unchanged.
namespace engine::physics {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}

// Here w comes first, while Bullet's own constructor takes it last.
inline Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(glm::qua<double>(q.w(), q.x(), q.y(), q.z()));
}

struct Aabb {
    static Aabb Of(const btCollisionShape& shape, const btTransform& pose) {
        Aabb box;
        shape.getAabb(pose, box.min, box.max);
        return box;
    }

    btVector3 Size() const { return max - min; }

    void Include(const btVector3& point) {
        min.setMin(point);
        max.setMax(point);
    }

    // Covers the start, the end and all between: 0 to 1 moved by -2 becomes -2 to 1.
    Aabb Swept(const btVector3& motion) const {
        Aabb box = *this;
        box.Include(min + motion);
        box.Include(max + motion);
        return box;
    }

    // Starts inside out, so the first point included becomes both corners.
    btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 max{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
};

}
