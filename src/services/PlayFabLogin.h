#pragma once
#include <optional>
#include <string>

namespace vellora {

// The backend login. So far only what the save reads; the login itself comes
// with the backend.
class PlayFabLogin {
public:
    // The advertising id learnt at login; absent until then.
    static std::optional<std::string> AdvertisingID;
};

} // namespace vellora
