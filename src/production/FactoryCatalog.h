#pragma once

namespace vellora {

// Static tables of the factories. So far the product ladder's prices, which
// the factory model's money value reads; names, icons, sprites, colours,
// facings and templates join it with the factory handler.
class FactoryCatalog {
public:
    FactoryCatalog() = delete;

    // Unit price of the good a dock's factory makes at a stage (stage 0: the
    // raw good). A stage beyond the ladder takes the dock's highest product, an
    // unknown dock the world's last product, an unknown world 0.
    static float GetProductPrice(int worldID, int dockOrd, int factoryStage);
};

} // namespace vellora
