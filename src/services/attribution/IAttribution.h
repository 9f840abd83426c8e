#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vellora {

// The install-attribution service: started once with the developer key, then
// in-app events of a name and text parameters in order.
class IAttribution {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;
    virtual void Initialize(const std::string& developerKey) = 0;
    virtual void Start() = 0;
    // The service's id of this install; empty before Start.
    virtual std::string InstallId() const = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace vellora
