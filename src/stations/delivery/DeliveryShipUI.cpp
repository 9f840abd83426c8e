/*
 * Plays a ship's part of the delivery cycle and shows its lock state. States come in through
 * SetState, which sets the skipper's mood, the taps, the movement and the piles, and each state's
 * end goes back through ReportStateDone to the DeliveryUI on the same object. Lock states come in
 * through SetLockedState, and the two share the hull tap and the action button, so a change to one
 * has to respect the other. Init has to run first, because the handler and the route are looked up
 * by dockOrd and ord.
 */
#include "stations/delivery/DeliveryShipUI.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/save/DataLoader.h"
#include "core/economy/GameBalancing.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "presentation/characters/Emotions.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/delivery/DeliveryShipMovementHandler.h"
#include "stations/delivery/DeliveryShipRouteHelper.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/delivery/ShipUI.h"
#include "stations/delivery/ShipUpgradeHandler.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using State = DeliveryHandlerState;

// Outside a game (tests, tools) ships look as in the first world.
int World() { return DataLoader::instance ? GameData::CurrentWorldID() : 1; }
using Locked = DeliveryLockedState;

using Emotion = Emotions::Emotion;

// Null when the ship has no parts, no skipper or no expression; Mood and Moods then do nothing, so
// callers need no checks of their own.
CharacterExpressionHandler* Face(const ShipUI* parts) {
    CharacterHandler* skipper = parts ? parts->character() : nullptr;
    return skipper ? skipper->expression.get() : nullptr;
}

void Mood(const ShipUI* parts, Emotion emotion, bool withEmoji = false, float emojiTimer = 0.0f) {
    if (CharacterExpressionHandler* face = Face(parts)) face->SetEmotion(emotion, withEmoji, emojiTimer, false);
}

void Moods(const ShipUI* parts, Emotion first, float seconds, Emotion then) {
    if (CharacterExpressionHandler* face = Face(parts)) face->SetEmotions(first, seconds, then);
}

} // namespace

ShipUI* DeliveryShipUI::Parts() const { return GetComponent<ShipUI>(); }

DeliveryUI* DeliveryShipUI::Slot() const { return GetComponent<DeliveryUI>(); }

// Looked up again on every call and not kept, so no pointer here can outlive a change in
// WorldObjects.
DeliveryHandler* DeliveryShipUI::Handler() const {
    return WorldObjects::instance ? WorldObjects::instance->GetDeliveryShipHandler(dockOrd, ord, false) : nullptr;
}

// A slot without a handler or a record counts as not managed, and so gets a start button in Wait.
bool DeliveryShipUI::Managed() const {
    const DeliveryHandler* handler = Handler();
    const DeliveryModel* data = handler ? handler->Data() : nullptr;
    return data && data->Managed();
}

void DeliveryShipUI::Init(int dockOrder, int shipOrder) {
    ShipUI* parts = Parts();
    ShipOrientationHandler* orientation = parts ? parts->orientation() : GetComponent<ShipOrientationHandler>();
    if (orientation) orientation->SetPile(DeliveryShipPileSize::large);
    if (parts && parts->lockedPanel)
        parts->lockedPanel->InitTypeCoins(DeliveryHandler::UnlockCost(World(), dockOrder, shipOrder));
    // Both numbers have to be set before SetState and UpdatePile, and before the level and box
    // pictures below, which use them to find the slot.
    dockOrd = dockOrder;
    ord = shipOrder;
    SetState(State::Wait, 0.0f);
    UpdatePile(0.0f);
    // The same odd and even rule as in DeliveryShipRouteHelper: slot 1 faces R and leaves to the
    // right, slot 2 faces L and leaves to the left. Changing one without the other would send
    // ships out across the pier.
    dockOrientation = shipOrder % 2 != 0 ? Orientation::R : Orientation::L;
    if (orientation) orientation->SetOrientation(dockOrientation);
    if (CharacterHandler* skipper = parts ? parts->character() : nullptr)
        if (auto* outfit = skipper->GetComponent<CharacterOutfitHandler>())
            outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetDeliveryShipCharacterOutfit(World()));
    // Stays 0, the lowest look, when the slot has no handler or record yet.
    int visualLevel = 0;
    if (const DeliveryHandler* handler = Handler())
        if (const DeliveryModel* data = handler->Data())
            visualLevel = GameBalancing::GetDeliveryLevelBoost(World(), dockOrd, ord, data->Level).VisualLevel;
    SetUpgradeLevel(visualLevel, false);
    UpdateBoxSprites();
    // A ship begins in Wait without cargo; the boxes are filled when it arrives.
    if (orientation) orientation->EmptyPileInstant(false);
    if (parts && parts->actionButton)
        parts->actionButton->SetIconSprite(
            SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteIso(World(), dockOrd, 0)));
}

void DeliveryShipUI::SetHullTap(bool active) {
    if (ShipUI* parts = Parts())
        if (ButtonHandler* hull = parts->button()) hull->SetActive(active);
}

// Sets what the button calls and whether it shows. With shipClick a tap goes to ShipClick, which
// can start the ship; otherwise it goes to the slot's Click, which never does. Without a slot to
// bind to, only the visibility changes.
void DeliveryShipUI::SetActionButton(bool shown, bool shipClick) {
    ShipUI* parts = Parts();
    ActionButtonHelper* button = parts ? parts->actionButton.get() : nullptr;
    if (!button) return;
    if (shipClick) button->SetClickFunction(engine::Bind(this, &DeliveryShipUI::ShipClick), shown);
    else if (DeliveryUI* slot = Slot()) button->SetClickFunction(engine::Bind(slot, &DeliveryUI::Click), shown);
    else button->SetActive(shown);
}

// The report travels through the slot's view, so a ship without a DeliveryUI beside it reports to
// nobody.
void DeliveryShipUI::ReportStateDone() {
    if (DeliveryUI* slot = Slot()) slot->ReportStateDone();
}

void DeliveryShipUI::SetState(State newState, float timeToComplete) {
    ShipUI* parts = Parts();
    DeliveryShipMovementHandler* movement = parts ? parts->movement() : GetComponent<DeliveryShipMovementHandler>();
    ShipOrientationHandler* orientation = parts ? parts->orientation() : GetComponent<ShipOrientationHandler>();
    // Handed to the movement, which holds it for the end of the animation. Where a ship has no
    // movement handler, the branches below report at once instead, so that the handler still hears
    // that the state is over.
    const engine::Action<> done = engine::Bind(this, &DeliveryShipUI::ReportStateDone);
    switch (newState) {
    case State::Wait:
        // The skipper looks at the player for 3 seconds, then dozes off.
        Moods(parts, Emotion::happy_atUser, WaitLookTime, Emotion::sleepy);
        SetHullTap(true);
        // Waiting has no animation to sit out, so its end is reported straight away and
        // timeToComplete is not used.
        ReportStateDone();
        // Only a slot without a manager needs the player to start it, so only there does the
        // button show.
        SetActionButton(!Managed(), true);
        break;
    case State::Send:
        // The hull takes no taps from here until the next Wait, which keeps ShipClick from
        // triggering the handler in the middle of a trip.
        SetHullTap(false);
        if (movement)
            movement->StartMovingTo(DeliveryShipRouteHelper::GetRouteForShip(dockOrd, ord, false), timeToComplete, done,
                                    false);
        else ReportStateDone();
        SetActionButton(false, true);
        break;
    case State::Arrive:
        Mood(parts, Emotion::happy, true, EmojiTime);
        SetHullTap(false);
        // Loaded before the movement starts, so the ship is already full when it comes into view.
        if (orientation) orientation->MaxPileInstant();
        if (movement)
            movement->StartMovingTo(DeliveryShipRouteHelper::GetRouteForShip(dockOrd, ord, true), timeToComplete, done,
                                    true);
        else ReportStateDone();
        SetActionButton(false, true);
        break;
    case State::Unload:
        Mood(parts, Emotion::happy_atUser, true, EmojiTime);
        SetHullTap(false);
        if (movement) movement->StartWaiting(timeToComplete, done);
        else ReportStateDone();
        // The ship's boxes go dark over the same time in which the dock pile moves to its new
        // fill, so the cargo seems to pass from one to the other.
        if (orientation) orientation->EmptyPileAnimated(timeToComplete);
        UpdatePile(timeToComplete);
        SetActionButton(false, true);
        break;
    // Returning here, and not breaking, leaves currentState as it was for values outside the
    // cycle.
    default: return;
    }
    currentState = newState;
}

void DeliveryShipUI::UpdatePile(float timeToComplete) {
    if (DeliveryUI* slot = Slot()) slot->UpdatePile(timeToComplete);
}

void DeliveryShipUI::SetUpgradeLevel(int newLevel, bool /*init*/) {
    // Levels beyond the range take the nearest end: 20 becomes 14 and -1 becomes 0.
    const int level = std::clamp(newLevel, 0, 14);
    // With an orientation handler its three known upgrade handlers are set, each of which may be
    // null. Without one, the upgrade handlers are searched for among the children.
    if (const auto* orientation = GetComponent<ShipOrientationHandler>()) {
        for (ShipUpgradeHandler* handler : {orientation->visualUpgradeMain.get(), orientation->visualUpgradeIso1.get(),
                                            orientation->visualUpgradeIso2.get()})
            if (handler) handler->SetVisualUpgradeLevel(level);
    } else {
        for (ShipUpgradeHandler* handler : gameObject()->GetComponentsInChildren<ShipUpgradeHandler>(true))
            handler->SetVisualUpgradeLevel(level);
    }
    currentVisualLevel = level;
}

void DeliveryShipUI::UpdateBoxSprites() {
    auto* orientation = GetComponent<ShipOrientationHandler>();
    if (!orientation) return;
    const int world = World();
    // The main view and the iso views draw their boxes differently, so each gets its own picture
    // of the same goods.
    orientation->SetPileBoxSprites(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dockOrd, 0)),
                                   SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteIso(world, dockOrd, 0)));
}

void DeliveryShipUI::SetLockedState(Locked newLockedState) {
    // These two values carry nothing to show, so the ship and its section keep their last lock
    // state.
    if (newLockedState == Locked::none || newLockedState == Locked::unlockedLast) return;
    ShipUI* parts = Parts();
    LockedPanelUI* lock = parts ? parts->lockedPanel.get() : nullptr;
    const ShipOrientationHandler* orientation = parts ? parts->orientation() : nullptr;
    DeliveryUI* slot = Slot();
    DockSectionUI* section = slot ? slot->Section() : nullptr;
    if (section) section->SetLockedState(newLockedState);

    bool panelShown = true;
    switch (newLockedState) {
    case Locked::unlocked:
        if (lock) lock->UpdateStateCoins(LockedPanelUI::State::unlocked);
        Moods(parts, Emotion::happy_atUser, UnlockedLookTime, Emotion::happy);
        // Only the change to unlocked shows the button. On later calls in the same state, the
        // visibility that SetState chose stands; showing it each time would bring the button back
        // during a trip with every coin earned.
        if (currentLockedState != Locked::unlocked) SetActionButton(true, true);
        // Every coin and progress change comes here: a ship on its trip keeps its tap off.
        SetHullTap(currentState == State::Wait);
        break;
    // Both are closed slots the player can ask about, so they differ only in the look of the lock.
    // The hull stays tappable because ShipClick then leads to the star message or the slot's
    // window.
    case Locked::unlockable:
    case Locked::locked_next:
        if (lock)
            lock->UpdateStateCoins(newLockedState == Locked::unlockable ? LockedPanelUI::State::unlockable
                                                                        : LockedPanelUI::State::locked);
        Mood(parts, Emotion::sleepy, true, EmojiTime);
        SetActionButton(false, true);
        SetHullTap(true);
        break;
    case Locked::locked:
        // The lock itself is put in its unlocked look although the slot is closed; the whole ship
        // panel is hidden below, and no tap is accepted.
        if (lock) lock->UpdateStateCoins(LockedPanelUI::State::unlocked);
        panelShown = false;
        Mood(parts, Emotion::sleepy, true, EmojiTime);
        SetActionButton(false, true);
        SetHullTap(false);
        break;
    default: // invisible, invisibleFirst
        if (lock) lock->UpdateStateCoins(LockedPanelUI::State::unlocked);
        panelShown = false;
        SetActionButton(false, false);
        SetHullTap(false);
        break;
    }
    if (orientation && orientation->shipPanel) orientation->shipPanel->SetActive(panelShown);
    // Set last, because the unlocked case compares against the previous state.
    currentLockedState = newLockedState;
}

// An open ship is started, and any other goes to the slot's Click. The cycle state is not checked
// here; SetState and SetLockedState keep the hull tap off outside Wait.
void DeliveryShipUI::ShipClick() {
    if (currentLockedState == Locked::unlocked) {
        if (DeliveryHandler* handler = Handler()) handler->TriggerManually();
        return;
    }
    if (DeliveryUI* slot = Slot()) slot->Click();
}

} // namespace vellora
