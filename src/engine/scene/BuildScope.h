#pragma once

namespace vellora::engine {

// While a build scope is open, new objects do not wake: a builder can add
// components, children and set fields first. When the outermost scope closes,
// every object built in it wakes (Awake, OnEnable) top-down in creation order,
// as a loaded template would.
//
//   { BuildScope scope; auto* go = GameObject::Create("Panel"); auto* w = go->AddComponent<W>(); w->target = t; }
//   // W::Awake has run here
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace vellora::engine
