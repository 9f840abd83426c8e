#include "services/PlayFabLogin.h"

namespace vellora {

std::optional<std::string> PlayFabLogin::AdvertisingID;

} // namespace vellora
