#pragma once
#include <vector>

#include "engine/Action.h"

namespace vellora::engine {

// The listeners of a UI control (a button's onClick). Windows replace them
// rather than pile them up:
//   button->onClick.RemoveAllListeners();
//   button->onClick.AddListener(Bind(this, &ShopWindow::Close));
// Listeners run in the order added, over a snapshot; one whose owner is
// destroyed does nothing.
class UIEvent {
public:
    void AddListener(Action<> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke() const {
        const std::vector<Action<>> snapshot = listeners_;
        for (const Action<>& a : snapshot) a();
    }

private:
    std::vector<Action<>> listeners_;
};

} // namespace vellora::engine
