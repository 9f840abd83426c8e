#pragma once
#include <functional>
#include <string>

namespace vellora {

// The social service: initialisation with its two callbacks, the app
// activation and standard app events.
class ISocial {
public:
    virtual ~ISocial() = default;
    virtual bool IsInitialized() const = 0;
    // onHideGame(true) while the service covers the game, (false) when it is shown again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool hidden)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
};

} // namespace vellora
