#pragma once
#include <string>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Text;
} // namespace engine

// Sits on a shop tile beside its buy button: the button opens the item's
// confirm dialog, and the price and amount labels follow the balances.
//
//   tile->GetComponent<IGPurchaseHelper>()->Init("TokensM");
class IGPurchaseHelper : public engine::Component {
public:
    // Each may be absent.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> purchaseOnClick;
    engine::Ref<engine::Button> optionalInfoOnClick;

    std::string itemKey;

    // Builds the item's dialog; the buy button opens it, the labels show
    // its price and "x" + amount.
    void Init(const std::string& key);
    // Init again with the same key, so colour, click and texts follow the
    // balances; nothing before Init.
    void Refresh();
    void AddInfoOnClick(engine::Action<> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
