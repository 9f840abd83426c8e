#pragma once
#include <functional>
#include <string>

namespace vellora {

// The platform's advertising identifier. The answer runs later on the main
// thread; the desktop has none installed and so no id.
class IAdvertisingId {
public:
    virtual ~IAdvertisingId() = default;
    virtual void Request(std::function<void(std::string id, bool trackingEnabled, std::string error)> onAnswer) = 0;
};

} // namespace vellora
