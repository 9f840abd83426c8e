#pragma once
#include <map>
#include <string>
#include <string_view>

namespace vellora {

class BoostModel;

// The timed multipliers that rewarded ads grant.
class BoostCatalog {
public:
    class ID {
    public:
        static constexpr std::string_view DoubleAd = "DoubleAd";
        static constexpr std::string_view BottleneckDeliveries = "BottleneckDeliveries";
        static constexpr std::string_view BottleneckCarriers = "BottleneckCarriers";
        static constexpr std::string_view BottleneckFactories = "BottleneckFactories";
        static constexpr std::string_view BottleneckExport = "BottleneckExport";

        static bool IsValid(std::string_view id);
    };

    enum class Type { Ad = 0, Permanent = 1 };
    enum class Target { Undefined = 0, Coins = 1, IdleTime = 2, Bottleneck = 3 };

    // One definition; MaxTimeS 0 means the boost never runs out.
    struct Property {
        BoostCatalog::Type Type = BoostCatalog::Type::Ad;
        BoostCatalog::Target Target = BoostCatalog::Target::Undefined;
        float Factor = 0.0f;
        int MaxTimeS = 0;
    };

    // The most double-income time one world can hold: ten hours.
    static constexpr int MaxDoubleAdTimeS = 36000;

    // Looked up by id only; iteration order is not used.
    static const std::map<std::string, Property, std::less<>>& Catalog();
    // Copies the definition of the model's id, if the catalog has one.
    static void AddPropertyToModel(BoostModel& model);
    // Seconds the next double-income ad adds in the current world: 7200 with
    // more than 21300 s left, 3600 with more than 6900 s, else 1800.
    static int DoubleAdTimeS();
};

} // namespace vellora
