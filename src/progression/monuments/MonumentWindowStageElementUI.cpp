/*
 * Sets up one stage marker in a single pass: the number is written, and the box picture and its
 * button appear only when the stage has an item key. Init can run again on the same marker,
 * because the old click listeners are dropped before new ones are added.
 */
#include "progression/monuments/MonumentWindowStageElementUI.h"

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/items/ItemCatalog.h"
#include "core/device/PlatformHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

void MonumentWindowStageElementUI::Init(int number, const std::string& itemKey, bool claimed) {
    if (rewardInfoButton) rewardInfoButton->onClick.RemoveAllListeners();
    const bool hasKey = !itemKey.empty();
    if (hasKey) {
        if (rewardImage) rewardImage->sprite = ItemCatalog::GetSpriteForItem(itemKey, true);
        // A substring test, so a longer key that contains NewChampBox also gets the orange button.
        // The shine further needs the stage to be unclaimed and better graphics to be enabled.
        const bool champBox = itemKey.find(ItemCatalog::Items::NewChampBox) != std::string::npos;
        if (buttonImage)
            buttonImage->sprite = SpriteLoader::GetSpriteByName(champBox ? "Button_Orange" : "Button_Gray");
        if (shineEffect)
            shineEffect->SetActive(champBox && !claimed && PlatformHelper::Performance::BetterGraphicsEnabled());
        if (rewardInfoButton) {
            const bool box = BoxCatalog::Boxes::IsBox(itemKey);
            rewardInfoButton->interactable = box;
            // The listener holds its own copy of the key, since the reference passed in may be
            // gone by the time of the click.
            if (box)
                rewardInfoButton->onClick.AddListener(engine::Bind(this, [itemKey] {
                    if (BoxPreviewWindow::instance) BoxPreviewWindow::instance->Open(itemKey, false);
                }));
            // Added beside the preview listener, not in its place: a click on a claimed box opens
            // the preview and also reports the reward as received.
            if (claimed)
                rewardInfoButton->onClick.AddListener(engine::Bind(this, [] {
                    if (PopUpInfoBarManager::instance)
                        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::RewardReceived);
                }));
        }
    } else if (shineEffect) {
        shineEffect->SetActive(false);
    }
    if (rewardImage) rewardImage->gameObject()->SetActive(hasKey);
    if (buttonImage) buttonImage->gameObject()->SetActive(hasKey);
    if (numberText) numberText->text = std::to_string(number);
}

} // namespace vellora
