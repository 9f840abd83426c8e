/*
 * Keeps the handlers of each method name in the order they were registered; Invoke tries them on
 * one component until one returns true.
 */
#include "engine/scene/MessageRegistry.h"

#include <unordered_map>
#include <vector>

namespace vellora::engine {
namespace {
// Built on first use: static variables in other files register during start-up, perhaps before a
// plain global map would exist.
std::unordered_map<std::string, std::vector<std::function<bool(Component*)>>>& Handlers() {
    static std::unordered_map<std::string, std::vector<std::function<bool(Component*)>>> handlers;
    return handlers;
}
} // namespace

bool MessageRegistry::RegisterRaw(std::string method, std::function<bool(Component*)> handler) {
    Handlers()[std::move(method)].push_back(std::move(handler));
    return true;
}

bool MessageRegistry::Invoke(Component* component, std::string_view method) {
    const auto it = Handlers().find(std::string(method));
    if (it == Handlers().end()) return false;
    // The first fitting handler serves; a virtual method still reaches the override.
    for (const auto& handler : it->second)
        if (handler(component)) return true;
    return false;
}

} // namespace vellora::engine
