#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec3.h"

namespace vellora::engine {

class GameObject;

// Position, z rotation (degrees) and scale of a scene object within its
// parent. The world values are cached and recomputed after a change above.
// A negative x scale mirrors the object and its children.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents (null: to the scene root). With worldPositionStays the world
    // position, rotation and scale are kept; without, the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; "a/b" walks down. Inactive children count too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    // Names from the root, joined by "/".
    std::string GetPath() const;

    // Local values.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World values.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vec3 lossyScale() const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Set by the engine on every change of this transform or one above it;
    // only the game clears it.
    class ChangedFlag {
    public:
        operator bool() const { return value_; }
        ChangedFlag& operator=(bool value) {
            // A cleared flag breaks what the marked subtrees promise (see MarkDirty).
            if (value_ && !value) ++clears_;
            value_ = value;
            return *this;
        }

    private:
        friend class Transform;
        bool value_ = false;
    };
    ChangedFlag hasChanged;

private:
    friend class Engine;
    friend class GameObject;

    struct World {
        float m00 = 1, m01 = 0, m10 = 0, m11 = 1; // linear part (x, y)
        float tx = 0, ty = 0;                     // position (x, y)
        float sz = 1, tz = 0;                     // z scale and position
        float rotation = 0;                       // degrees
        float scaleX = 1, scaleY = 1;             // lossy scale
    };
    const World& world() const;
    // The local turn of a child that has this world turn.
    float LocalTurn(float worldDegrees) const;
    void MarkDirty();
    void AttachRaw(Transform* parent, int index);
    void DetachRaw();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    float localRotationZ_ = 0.0f;
    Vec3 localScale_ = Vec3::one();
    mutable World world_;
    mutable bool dirty_ = false;
    // This transform and everything below it are dirty with hasChanged set,
    // as MarkDirty left them while no flag was cleared anywhere since
    // (clears_ still markedAt_). Lets a moving object with a deep tree skip
    // the walk while nothing read the tree's world values.
    mutable bool subtreeMarked_ = false;
    uint64_t markedAt_ = 0;
    static inline uint64_t clears_ = 0;
};

} // namespace vellora::engine
