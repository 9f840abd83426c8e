#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// A gem bundle of the app store with its store price; one without a price
// cannot be bought.
class ShopIAPGemsUI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::Text> bannerText;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::GameObject> blueSparkle;

    void Init(const std::string& itemKey, const std::string& purchaseKey);
};

} // namespace vellora
