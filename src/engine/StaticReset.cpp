#include "engine/StaticReset.h"

#include <vector>

#include "engine/Event.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Static.h"

namespace vellora::engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Never destroyed: registrations come from static initialisers.
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}
} // namespace

bool StaticReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void StaticReset::ResetAll() {
    detail::StaticNode::RestoreAll();
    const auto resets = Resets(); // a reset may register another
    for (const auto& reset : resets)
        if (reset) reset();
    EventBase::ClearAll();
    MainThreadDispatcher::Clear();
}

} // namespace vellora::engine
