/*
 * Holds the parent and child links of scene objects and turns local position, z rotation and scale
 * into world values. Setters change the local values and call MarkDirty, which flags the whole
 * subtree; world() recomputes a flagged node on the next read, asking its parent first. AttachRaw
 * and DetachRaw change only the links, while SetParent also keeps the scene's root list right and
 * notifies the engine.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"

namespace vellora::engine {
namespace {

// Exact values at multiples of 90 degrees keep mirrored and turned layouts exact.
void SinCos(float degrees, float& s, float& c) {
    // fmod keeps the sign of its input, so negative angles are shifted up by a full turn: -90
    // becomes 270 and gives exactly s = -1, c = 0.
    const float r = std::fmod(degrees, 360.0f);
    const float q = r < 0 ? r + 360.0f : r;
    if (q == 0.0f) {
        s = 0.0f;
        c = 1.0f;
        return;
    }
    if (q == 90.0f) {
        s = 1.0f;
        c = 0.0f;
        return;
    }
    if (q == 180.0f) {
        s = 0.0f;
        c = -1.0f;
        return;
    }
    if (q == 270.0f) {
        s = -1.0f;
        c = 0.0f;
        return;
    }
    const double rad = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
}

} // namespace

// A cached result is returned while nothing above has changed. Otherwise the parent's world values
// are fetched recursively and combined with the local ones. Under a parent at x 100 with x scale
// -1, a child at local x 10 lands at 100 - 10 = 90.
const Transform::World& Transform::world() const {
    if (!dirty_) return world_;
    float s, c;
    SinCos(localRotationZ_, s, c);
    // The local matrix scales first and turns second, so each column is a turned axis times its
    // own scale.
    const float l00 = c * localScale_.x, l01 = -s * localScale_.y;
    const float l10 = s * localScale_.x, l11 = c * localScale_.y;
    World w;
    if (parent_) {
        const World& p = parent_->world();
        w.m00 = p.m00 * l00 + p.m01 * l10;
        w.m01 = p.m00 * l01 + p.m01 * l11;
        w.m10 = p.m10 * l00 + p.m11 * l10;
        w.m11 = p.m10 * l01 + p.m11 * l11;
        w.tx = p.m00 * localPosition_.x + p.m01 * localPosition_.y + p.tx;
        w.ty = p.m10 * localPosition_.x + p.m11 * localPosition_.y + p.ty;
        w.sz = p.sz * localScale_.z;
        w.tz = p.sz * localPosition_.z + p.tz;
        // Under a mirror a turn runs the other way round.
        w.rotation = p.scaleX * p.scaleY < 0.0f ? p.rotation - localRotationZ_ : p.rotation + localRotationZ_;
        w.scaleX = p.scaleX * localScale_.x;
        w.scaleY = p.scaleY * localScale_.y;
    } else {
        w.m00 = l00;
        w.m01 = l01;
        w.m10 = l10;
        w.m11 = l11;
        w.tx = localPosition_.x;
        w.ty = localPosition_.y;
        w.sz = localScale_.z;
        w.tz = localPosition_.z;
        w.rotation = localRotationZ_;
        w.scaleX = localScale_.x;
        w.scaleY = localScale_.y;
    }
    world_ = w;
    dirty_ = false;
    // This node is no longer dirty, so the next MarkDirty must walk it again. The parent's world()
    // call above has already cleared the marks of dirty ancestors, so none of them still claims
    // that this node is dirty.
    subtreeMarked_ = false;
    return world_;
}

void Transform::MarkDirty() {
    // The walk is skipped only if no hasChanged flag was cleared anywhere since the last one. A
    // subtree marked when clears_ was 4 is walked again once it reaches 5, because the cleared
    // flag may lie inside it.
    if (subtreeMarked_ && markedAt_ == clears_) return;
    hasChanged.value_ = true;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
    subtreeMarked_ = true;
    markedAt_ = clears_;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    const World& w = world();
    return {w.tx, w.ty, w.tz};
}

// A root's world and local positions are the same, so the conversion is needed only under a
// parent.
void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

float Transform::rotationZ() const { return world().rotation; }

void Transform::SetRotationZ(float degrees) { SetLocalRotationZ(parent_ ? parent_->LocalTurn(degrees) : degrees); }

// Inverts the rotation rule in world(). Under a mirrored parent turned by 30, a world turn of 10
// needs a local turn of 30 - 10 = 20, and world() then gives 30 - 20 = 10 again.
float Transform::LocalTurn(float worldDegrees) const {
    const World& w = world();
    return w.scaleX * w.scaleY < 0.0f ? w.rotation - worldDegrees : worldDegrees - w.rotation;
}

// The x and y values are plain products of the scales up the chain; turns in between do not mix
// the axes.
Vec3 Transform::lossyScale() const {
    const World& w = world();
    return {w.scaleX, w.scaleY, w.sz};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const World& w = world();
    return {w.m00 * local.x + w.m01 * local.y + w.tx, w.m10 * local.x + w.m11 * local.y + w.ty, w.sz * local.z + w.tz};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    const World& w = world();
    const float dx = p.x - w.tx, dy = p.y - w.ty;
    // Inverts the 2x2 part through its determinant, with z handled apart. With scale 2 and tx 10,
    // world x 14 gives dx 4, det 4 and local x 2 * 4 / 4 = 2.
    const float det = w.m00 * w.m11 - w.m01 * w.m10;
    const float z = w.sz != 0.0f ? (p.z - w.tz) / w.sz : 0.0f;
    // A zero scale has no inverse: keep the offset.
    if (det == 0.0f || !std::isfinite(det)) return {dx, dy, z};
    return {(w.m11 * dx - w.m01 * dy) / det, (-w.m10 * dx + w.m00 * dy) / det, z};
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    if (Scene* s = gameObject_->scene_) {
        const auto& roots = s->GetRootGameObjects();
        const auto it = std::find(roots.begin(), roots.end(), gameObject_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // The item is removed before clamping, so index is its final place in the list: moving A
        // to 1 in A B C gives B A C. An oversized index lands at the end, which SetAsLastSibling
        // relies on.
        list.erase(it);
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_) move(parent_->children_, this);
    else if (Scene* s = gameObject_->scene_) move(s->roots_, gameObject_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child with a matching name at each level and never goes back to try a later
// sibling of the same name. An empty path gives null, and a trailing slash is ignored, so "a/"
// finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* found = nullptr;
        for (Transform* child : t->children_)
            if (child->gameObject_->name() == part) {
                found = child;
                break;
            }
        if (!found) return nullptr;
        t = found;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

// A transform counts as a child of itself, which is how SetParent also refuses to parent an object
// to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::string Transform::GetPath() const {
    std::string path = gameObject_->name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject_->name() + "/" + path;
    return path;
}

// Expects a transform that is already detached, since it removes it from no other list. A negative
// or too large index appends.
void Transform::AttachRaw(Transform* parent, int index) {
    parent_ = parent;
    auto& list = parent->children_;
    if (index < 0 || index >= static_cast<int>(list.size())) list.push_back(this);
    else list.insert(list.begin() + index, this);
    MarkDirty();
}

void Transform::DetachRaw() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    MarkDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject_;
    if (!go->IsAlive() || parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Warning("Cannot make '" + go->name() + "' a child of its own descendant '" + parent->gameObject_->name() +
                     "'");
        return;
    }
    if (parent && !parent->gameObject_->IsAlive()) {
        Log::Warning("Cannot parent '" + go->name() + "' under the destroyed object '" + parent->gameObject_->name() +
                     "'");
        return;
    }
    // World values and scene are read before the links change, since afterwards they would be
    // worked out from the new parent.
    const Vec3 worldPosition = position();
    const float worldRotation = rotationZ();
    const Vec3 worldScale = lossyScale();
    Scene* oldScene = go->scene();
    Transform* old = parent_;
    Engine* e = Engine::TryCurrent();

    // Only parentless objects stand in a scene's root list, so an object leaves either its
    // parent's list or the root list.
    if (old) DetachRaw();
    else if (e) e->RemoveRoot(go);
    if (parent) {
        AttachRaw(parent, -1);
    } else {
        go->scene_ = oldScene;
        if (e) e->AddRoot(go);
        MarkDirty();
    }
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotationZ_ = parent ? parent->LocalTurn(worldRotation) : worldRotation;
        // Dividing by the new parent's scale keeps the world scale: 6 under a parent of 2 becomes
        // 3. An axis where the parent's scale is 0 cannot be divided and keeps its local scale.
        const Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : localScale_.x, ps.y != 0 ? worldScale.y / ps.y : localScale_.y,
                       ps.z != 0 ? worldScale.z / ps.z : localScale_.z};
        // The local fields were written directly, without the setters, so the subtree has to be
        // marked here.
        MarkDirty();
    }
    if (!e) return;
    // The engine is told only after links and local values are final, so its callbacks see the
    // finished hierarchy.
    if (old && old->gameObject_->IsAlive()) e->ChildrenChanged(old->gameObject_);
    if (parent) e->ChildrenChanged(parent->gameObject_);
    e->ParentChanged(go);
    e->RefreshActivation(go);
}

} // namespace vellora::engine
