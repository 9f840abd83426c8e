#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "shop/ShopWindow.h"

namespace vellora {
namespace engine {
class Button;
} // namespace engine

// A jump button of the shop: the look of its area; a tap scrolls there.
class ShopScrollButtonUI : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> specialOfferContent;
    engine::Ref<engine::GameObject> permanentsContent;
    engine::Ref<engine::GameObject> cardsContent;
    engine::Ref<engine::GameObject> boxesContent;
    engine::Ref<engine::GameObject> currencyContent;
    engine::Ref<engine::GameObject> gemsContent;

    ShopWindow::ShopArea area = ShopWindow::ShopArea::SpecialOffers;

    void Init(ShopWindow::ShopArea shopArea, engine::Action<> clickFunction);
};

} // namespace vellora
