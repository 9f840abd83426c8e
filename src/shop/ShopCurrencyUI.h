#pragma once
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine
class WindowBase;

// Instant coins or a token pack of the shop: purple for tokens, yellow with
// the hours for coins; while the inventory holds it, the use button instead.
class ShopCurrencyUI : public engine::Component {
public:
    static constexpr engine::Color TokensBackground = engine::Color::FromBytes(102, 23, 175, 255);
    static constexpr engine::Color TokensAmount = engine::Color::FromBytes(252, 61, 254, 255);
    static constexpr engine::Color CoinsBackground = engine::Color::FromBytes(254, 214, 10, 255);
    static constexpr engine::Color CoinsAmount = engine::Color::FromBytes(248, 159, 4, 255);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> inInventoryPanel;
    engine::Ref<engine::GameObject> currencyPanel;
    engine::Ref<engine::Text> inInventoryText;
    engine::Ref<engine::GameObject> optionalHoursPanel;
    engine::Ref<engine::Text> hoursText;
    engine::Ref<engine::Image> mainBackground;
    engine::Ref<engine::Image> bottomBackground;
    engine::Ref<engine::GameObject> sparklePurple;
    engine::Ref<engine::GameObject> sparkleYellow;
    std::string itemID;

    void Init(const std::string& key);
    // Init with the same key; nothing before Init.
    void InitAgain();
    void UpdateUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWindowClosed(WindowBase*) { UpdateUI(); }
};

} // namespace vellora
