/*
 * Turns a facing, or the two ends of a trip, into what the ship shows: a mirror scale, one of
 * three views with its wakes, and the skipper's place. A trip is first reduced to a facing, and a
 * change of facing then updates all the views together. Cargo commands bypass the facing and reach
 * the piles of hidden views too, so a ship that turns shows the same load.
 */
#include "presentation/movers/ShipOrientationHandler.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "stations/delivery/DeliveryShipPileUI.h"
#include "stations/delivery/ShipUpgradeHandler.h"

namespace vellora {
namespace {

// The drawing that is shown: the side view, the bottom-diagonal one or the top-diagonal one.
enum class View { main, iso1, iso2 };

// What one facing asks of the ship. In each row of FacingOf `skipper` equals `mirror`, so the two
// signs multiply to 1 and the skipper's labels read the right way round.
struct Facing {
    float mirror; // x scale of the ship panel
    View view;
    int skipper; // the skipper's panels
};

// Returns false and leaves `out` untouched for a value without a drawing, such as none.
bool FacingOf(Orientation orientation, Facing& out) {
    switch (orientation) {
    case Orientation::R: out = {1.0f, View::main, 1}; return true;
    case Orientation::TR: out = {1.0f, View::iso2, 1}; return true;
    case Orientation::TL: out = {-1.0f, View::iso2, -1}; return true;
    case Orientation::L: out = {-1.0f, View::main, -1}; return true;
    // The bottom-diagonal view is drawn facing left, so here left is the plain scale 1 and right
    // the mirrored -1, the reverse of the other two views.
    case Orientation::BL: out = {1.0f, View::iso1, 1}; return true;
    case Orientation::BR: out = {-1.0f, View::iso1, -1}; return true;
    default: return false;
    }
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void Wake(const engine::Ref<engine::ParticleSystem>& particles, const engine::Ref<engine::TrailRenderer>& trail,
          bool active) {
    // With one of the two missing the other is not touched either, neither on nor off.
    if (!particles || !trail) return;
    if (active) particles->Play();
    else particles->Stop();
    trail->SetEnabled(active);
}

void UpgradeWake(const engine::Ref<ShipUpgradeHandler>& handler, bool active) {
    if (handler) handler->TrailSetActive(active);
}

} // namespace

void ShipOrientationHandler::SetOrientation(Orientation newOrientation) {
    Facing facing;
    // Leaves before anything is changed, and `facing` is filled in only when this line is passed.
    // A skipper or view assigned later is therefore not set up by repeating the current facing; it
    // takes a different one.
    if (newOrientation == currentOrientation || !FacingOf(newOrientation, facing)) return;
    const engine::Vec3 mirror{facing.mirror, 1.0f, 1.0f};
    if (shipPanel) shipPanel->transform()->SetLocalScale(mirror);
    if (trailPanel) trailPanel->transform()->SetLocalScale(mirror);

    SetActive(viewMain, facing.view == View::main);
    SetActive(viewIso1, facing.view == View::iso1);
    SetActive(viewIso2, facing.view == View::iso2);
    TrailMainSetActive(facing.view == View::main);
    TrailIso1SetActive(facing.view == View::iso1);
    TrailIso2SetActive(facing.view == View::iso2);
    UpgradeWake(visualUpgradeMain, facing.view == View::main);
    UpgradeWake(visualUpgradeIso1, facing.view == View::iso1);
    UpgradeWake(visualUpgradeIso2, facing.view == View::iso2);

    const engine::Ref<engine::GameObject>& deck = facing.view == View::main   ? charPosMain
                                                  : facing.view == View::iso1 ? charPosIso1
                                                                              : charPosIso2;
    if (character) {
        // Read after the mirror scale is set, so a deck point below the mirrored panel is taken
        // where the ship now shows it.
        if (deck) character->transform()->SetPosition(deck->transform()->position());
        if (auto* skipper = character->GetComponent<CharacterHandler>())
            if (skipper->movement) skipper->movement->FlipPanels(facing.skipper);
    }
    currentOrientation = newOrientation;
}

void ShipOrientationHandler::SetOrientation(engine::Vec3 start, engine::Vec3 destination) {
    const float dy = destination.y - start.y;
    // Exactly 0.5 still counts as level: from (0, 0) to (2, 0.5) gives R, to (2, 0.6) gives TR,
    // and to (-1, -2) gives BL.
    const bool up = dy > 0.5f, level = std::fabs(dy) <= 0.5f;
    if (destination.x > start.x) SetOrientation(up ? Orientation::TR : level ? Orientation::R : Orientation::BR);
    else SetOrientation(up ? Orientation::TL : level ? Orientation::L : Orientation::BL);
}

// Views without a pile are skipped, so a ship may carry fewer than three.
template <class F>
void ShipOrientationHandler::ForEachPile(F command) {
    for (DeliveryShipPileUI* pile : {pileMain.get(), pileIso1.get(), pileIso2.get()})
        if (pile) command(*pile);
}

void ShipOrientationHandler::SetPile(DeliveryShipPileSize size) {
    ForEachPile([size](DeliveryShipPileUI& pile) { pile.SetSize(size); });
}

void ShipOrientationHandler::EmptyPileAnimated(float timeToComplete) {
    ForEachPile([timeToComplete](DeliveryShipPileUI& pile) { pile.SetEmptyAnimated(timeToComplete); });
}

void ShipOrientationHandler::EmptyPileInstant(bool /*carriership*/) {
    ForEachPile([](DeliveryShipPileUI& pile) { pile.SetEmptyInstant(); });
}

void ShipOrientationHandler::MaxPileInstant() {
    ForEachPile([](DeliveryShipPileUI& pile) { pile.SetMaxInstant(); });
}

void ShipOrientationHandler::MaxPileAnimated(float timeToComplete) {
    ForEachPile([timeToComplete](DeliveryShipPileUI& pile) { pile.SetMaxAnimated(timeToComplete); });
}

// Does not go through ForEachPile because the side view takes other boxes than the two diagonal
// ones.
void ShipOrientationHandler::SetPileBoxSprites(const engine::Sprite* spriteMain, const engine::Sprite* spriteIso) {
    if (pileMain) pileMain->SetBoxSprites(spriteMain);
    if (pileIso1) pileIso1->SetBoxSprites(spriteIso);
    if (pileIso2) pileIso2->SetBoxSprites(spriteIso);
}

// A wake switched through these three holds until the next change of facing, which sets them all
// again. The wakes of the look levels are not affected.
void ShipOrientationHandler::TrailMainSetActive(bool active) { Wake(particlesMain, trailMain, active); }
void ShipOrientationHandler::TrailIso1SetActive(bool active) { Wake(particlesIso1, trailIso1, active); }
void ShipOrientationHandler::TrailIso2SetActive(bool active) { Wake(particlesIso2, trailIso2, active); }

} // namespace vellora
