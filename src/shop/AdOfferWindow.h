#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "shop/AdOfferCatalog.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The dialog of one drifting offer, opened from its side-panel banner: watch
// the ad, take a free gift or miss out.
class AdOfferWindow : public WindowBase, public engine::SingleInstance<AdOfferWindow> {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Image> titleBanner;
    engine::Ref<engine::Image> numberBackground;
    engine::Ref<engine::Image> numberIcon;
    engine::Ref<engine::GameObject> sparkleAnimation;
    engine::Ref<engine::GameObject> shineAnimation;
    engine::Ref<engine::GameObject> freeOverlay;
    engine::Ref<engine::GameObject> freeNightOverlay;
    engine::Ref<engine::Button> missOutButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> adLoadingButton;
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Button> freeNightButton;

    // The offer shown.
    AdOfferCatalog::Type type = AdOfferCatalog::Type::FreeCoins;

    // Offers are opened by type only.
    void Open() override {}
    void Open(AdOfferCatalog::Type offerType);
    // Misses the offer out, or takes a free one; then closes.
    void Close() override;
    // Closes without those effects.
    void CloseAfterAd();
    // The loading button covers the ad button while no ad is ready.
    void RefreshAdButton();

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool closing_ = false;
    bool closedByEffect_ = false;
};

} // namespace vellora
