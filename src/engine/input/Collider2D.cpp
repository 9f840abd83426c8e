/*
 * Keeps the enabled colliders in a shared registry and finds those under a world point. Enabling
 * adds a collider, disabling or destroying it removes it, and both point queries walk that
 * registry. They rank hits by sorting order, then by instance ID, so they agree on the top-most
 * one.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace vellora::engine {

using Colliders = ComponentRegistry<Collider2D>;

Collider2D::~Collider2D() { Colliders::Remove(this); }
void Collider2D::OnEnable() { Colliders::Add(this); }
void Collider2D::OnDisable() { Colliders::Remove(this); }

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!isActiveAndEnabled()) return false;
    // The point is taken into local space, so the shapes need not handle position, turn or scale.
    return ContainsLocal(transform()->InverseTransformPoint(world).xy());
}

int Collider2D::hitSortingOrder() const {
    // A renderer on the same object settles it, even below a sorting group. Without one, the walk
    // starts at the object itself and passes over inactive groups.
    if (const Renderer* r = GetComponent<Renderer>()) return r->sortingOrder;
    for (const Transform* t = transform(); t; t = t->parent())
        if (const SortingGroup* g = t->gameObject()->GetComponent<SortingGroup>(); g && g->isActiveAndEnabled())
            return g->sortingOrder;
    return 0;
}

std::vector<Collider2D*> Collider2D::OverlapPointAll(Vec2 world) {
    std::vector<std::pair<int, Collider2D*>> hits;
    for (Collider2D* c : Colliders::All())
        if (c->OverlapPoint(world)) hits.emplace_back(c->hitSortingOrder(), c);
    // Orders 5, 2, 5 with IDs 10, 30, 12 come out as IDs 12, 10, 30.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->GetInstanceID() > b.second->GetInstanceID();
    });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const auto& h : hits) out.push_back(h.second);
    return out;
}

Collider2D* Collider2D::TopmostAt(Vec2 world) {
    Collider2D* best = nullptr;
    int bestOrder = 0;
    for (Collider2D* c : Colliders::All()) {
        if (!c->OverlapPoint(world)) continue;
        const int order = c->hitSortingOrder();
        if (!best || order > bestOrder || (order == bestOrder && c->GetInstanceID() > best->GetInstanceID())) {
            best = c;
            bestOrder = order;
        }
    }
    return best;
}

} // namespace vellora::engine
