/*
 * Stores the button's area, rewires its click and shows the one content object that belongs to the
 * area.
 */
#include "shop/ShopScrollButtonUI.h"

#include "core/media/AudioManager.h"
#include "engine/ui/Button.h"

namespace vellora {

void ShopScrollButtonUI::Init(ShopWindow::ShopArea shopArea, engine::Action<> clickFunction) {
    area = shopArea;
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(clickFunction));
        button->onClick.AddListener([] { AudioManager::Play(AudioManager::Type::Tab); });
    }
    // The order must follow the ShopArea values, because the loop compares its index with the cast
    // enum: Cards is 2 and shows cardsContent.
    const engine::Ref<engine::GameObject>* looks[6] = {&specialOfferContent, &permanentsContent, &cardsContent,
                                                       &boxesContent,        &currencyContent,   &gemsContent};
    for (int i = 0; i < 6; ++i)
        if (*looks[i]) (*looks[i])->SetActive(i == static_cast<int>(shopArea));
}

} // namespace vellora
