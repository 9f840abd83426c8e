#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine
class WindowBase;

// A box of the shop: its picture and name, the buy button, or, while the
// inventory holds it, the open button with the count.
class ShopBoxUI : public engine::Component {
public:
    engine::Ref<engine::Image> boxIcon;
    engine::Ref<engine::Text> boxNameText;
    engine::Ref<engine::Text> inInventoryText;
    engine::Ref<engine::GameObject> openButtonPanel;
    engine::Ref<engine::Text> openButtonText;
    engine::Ref<engine::GameObject> purchaseButtonPanel;
    std::string boxID;

    // A key that is not a box logs an error and leaves the tile unset.
    void Init(const std::string& key);
    void UpdateUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpPurchase();
    void OnWindowClosed(WindowBase*) { UpdateUI(); }
};

} // namespace vellora
