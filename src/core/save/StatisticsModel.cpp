/*
 * Takes the derived advertiser id from PlayFabLogin at each call.
 */
#include "core/save/StatisticsModel.h"

#include "services/PlayFabLogin.h"

namespace vellora {

std::optional<std::string> StatisticsModel::AdvertiserID() const { return PlayFabLogin::AdvertisingID; }

} // namespace vellora
