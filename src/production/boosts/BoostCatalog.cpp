/*
 * Holds the fixed definitions of the boosts, copies them into boost records and sizes the next
 * double-income ad from the time still left.
 */
#include "production/boosts/BoostCatalog.h"

#include "production/boosts/BoostManager.h"
#include "production/boosts/BoostModel.h"

namespace vellora {

bool BoostCatalog::ID::IsValid(std::string_view id) {
    return id == DoubleAd || id == BottleneckDeliveries || id == BottleneckCarriers || id == BottleneckFactories ||
           id == BottleneckExport;
}

const std::map<std::string, BoostCatalog::Property, std::less<>>& BoostCatalog::Catalog() {
    static const std::map<std::string, Property, std::less<>> catalog = {
        {std::string(ID::DoubleAd), {Type::Ad, Target::Coins, 2.0f, MaxDoubleAdTimeS}},
        {std::string(ID::BottleneckDeliveries), {Type::Ad, Target::Bottleneck, 10.0f, 120}},
        {std::string(ID::BottleneckCarriers), {Type::Ad, Target::Bottleneck, 10.0f, 120}},
        {std::string(ID::BottleneckFactories), {Type::Ad, Target::Bottleneck, 10.0f, 120}},
        {std::string(ID::BottleneckExport), {Type::Ad, Target::Bottleneck, 10.0f, 120}},
    };
    return catalog;
}

void BoostCatalog::AddPropertyToModel(BoostModel& model) {
    const auto& catalog = Catalog();
    const auto it = catalog.find(model.ID);
    // An unknown id leaves the model's fields as they were.
    if (it == catalog.end()) return;
    model.Type = it->second.Type;
    model.Target = it->second.Target;
    model.Factor = it->second.Factor;
    model.MaxTimeS = it->second.MaxTimeS;
}

// The steps grow with the time saved up. Starting from 0 and ignoring time that passes between
// ads, four ads of 1800 reach 7200, four of 3600 reach 21600 and two of 7200 reach the cap of
// 36000. A value exactly on a limit takes the smaller step: 21300 gives 3600.
int BoostCatalog::DoubleAdTimeS() {
    const float left = BoostManager::DoubleAdTimeRemaining();
    if (left > 21300.0f) return 7200;
    if (left > 6900.0f) return 3600;
    return 1800;
}

} // namespace vellora
