/*
 * Grants the current box's elements and then hands the collected animations over as one bundle, so
 * those added during the granting are included.
 */
#include "champions/BoxWindow.h"

#include <utility>

#include "champions/BoxManager.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {

void BoxWindow::Open() {
    animationsAfterClose_.clear();
    WindowBase::Open();
    // A copy: a granted element may roll another box.
    const auto elements = BoxManager::CurrentBoxContent.elements;
    for (const auto& element : elements) BoxManager::ProcessLootToInventory(element);
    if (BackgroundAnimationUI::instance)
        BackgroundAnimationUI::instance->PlayAnimationBundle(std::move(animationsAfterClose_));
    // A moved-from vector has no guaranteed content, and without a BackgroundAnimationUI nothing
    // was moved at all.
    animationsAfterClose_.clear();
    Close();
}

void BoxWindow::AddAnimationToExecutionStack(engine::Action<> action) {
    animationsAfterClose_.push_back(std::move(action));
}

} // namespace vellora
