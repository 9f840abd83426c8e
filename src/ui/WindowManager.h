#pragma once
#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellora {

// Keeps the windows and their open list. A single instance of the main
// scene; creating the windows and their bookkeeping come with the windows.
class WindowManager : public engine::Component, public engine::SingleInstance<WindowManager> {
public:
    // Creates every window, hidden.
    void Init() {}

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
