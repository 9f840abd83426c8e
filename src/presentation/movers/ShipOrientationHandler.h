#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "production/Orientation.h"
#include "stations/delivery/DeliveryShipPileSize.h"

namespace vellora {
namespace engine {
class ParticleSystem;
class Sprite;
class TrailRenderer;
} // namespace engine
class DeliveryShipPileUI;
class ShipUpgradeHandler;

// Shows a ship in one of six facings with three drawn views: the side view
// (R, and L mirrored), the bottom-diagonal view (BL, and BR mirrored) and
// the top-diagonal view (TR, and TL mirrored). Only the shown view has its
// wake on; the skipper stands on the shown view's deck point, its labels
// kept readable. Cargo commands go to the piles of all three views.
//
//   orientation->SetOrientation(ship->transform()->position(), nextPoint);
//   orientation->MaxPileInstant();
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class ShipOrientationHandler : public engine::Component {
public:
    // Mirrored for TL, L and BR.
    engine::Ref<engine::GameObject> shipPanel;
    engine::Ref<engine::GameObject> viewMain, viewIso1, viewIso2;
    engine::Ref<DeliveryShipPileUI> pileMain, pileIso1, pileIso2;
    // Where the skipper stands on each view.
    engine::Ref<engine::GameObject> charPosMain, charPosIso1, charPosIso2;
    // Optional: mirrored with the ship.
    engine::Ref<engine::GameObject> trailPanel;
    // Optional wakes of each view: they run only with both set.
    engine::Ref<engine::ParticleSystem> particlesMain, particlesIso1, particlesIso2;
    engine::Ref<engine::TrailRenderer> trailMain, trailIso1, trailIso2;
    // Optional look levels of each view, whose first layer has a wake too.
    engine::Ref<ShipUpgradeHandler> visualUpgradeMain, visualUpgradeIso1, visualUpgradeIso2;
    // The skipper, with a CharacterHandler.
    engine::Ref<engine::GameObject> character;
    Orientation currentOrientation = Orientation::none;

    // Nothing for none or the facing the ship has.
    void SetOrientation(Orientation newOrientation);
    // The facing for a trip: right or left by the destination's side (the
    // same x counts as left), diagonal up or down when the height changes
    // by more than 0.5.
    void SetOrientation(engine::Vec3 start, engine::Vec3 destination);

    void SetPile(DeliveryShipPileSize size);
    void EmptyPileAnimated(float timeToComplete);
    void EmptyPileInstant(bool carriership);
    void MaxPileInstant();
    void MaxPileAnimated(float timeToComplete);
    // The side view's boxes and the diagonal views' boxes.
    void SetPileBoxSprites(const engine::Sprite* spriteMain, const engine::Sprite* spriteIso);

    void TrailMainSetActive(bool active);
    void TrailIso1SetActive(bool active);
    void TrailIso2SetActive(bool active);

private:
    template <class F>
    void ForEachPile(F command);
};

} // namespace vellora
