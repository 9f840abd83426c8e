/*
 * Plays a delivery slot's cycle on a building that stays in place. SetState switches the worker's
 * face, the work animation, the pile and the start button, then starts a timed report; when that
 * ends, ReportStateDone passes it through the DeliveryUI on the same object. SetLockedState
 * decides separately what a slot shows and whether it takes taps, and StationClick reads the
 * stored lock state to choose between starting a cycle and opening the window. The look depends on
 * the slot's level, looked up by world, `dockOrd` and `ord`, so Init has to store these two before
 * the rest can work.
 */
#include "stations/delivery/DeliveryProducerUI.h"

#include <algorithm>
#include <cmath>

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/factory/FactoryCatalog.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/StationTapUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/layout/SpriteGroupRecoloringHelper.h"

namespace vellora {
namespace {
using Emotion = Emotions::Emotion;
using LockedState = DeliveryLockedState;

// Orientations other than these three count as facing left.
bool FacesRight(Orientation o) { return o == Orientation::R || o == Orientation::TR || o == Orientation::BR; }
} // namespace

DeliveryHandler* DeliveryProducerUI::Handler() const { return GetComponent<DeliveryHandler>(); }

CharacterHandler* DeliveryProducerUI::Worker() const {
    return characterObject ? characterObject->GetComponent<CharacterHandler>() : nullptr;
}

int DeliveryProducerUI::MaxVisualLevel() const {
    const int world = GameData::CurrentWorldID();
    return DeliveryCatalog::GetMaxVisualLevel(DeliveryCatalog::GetDeliveryProducerType(world, dockOrd, ord), dockOrd);
}

// A slot without a record gets look 0, so callers need no check of their own.
int DeliveryProducerUI::VisualLevel() const {
    const DeliveryHandler* handler = Handler();
    const DeliveryModel* data = handler ? handler->Data() : nullptr;
    if (!data) return 0;
    return GameBalancing::GetDeliveryLevelBoost(GameData::CurrentWorldID(), dockOrd, ord, data->Level).VisualLevel;
}

bool DeliveryProducerUI::Managed() const {
    const DeliveryHandler* handler = Handler();
    const DeliveryModel* data = handler ? handler->Data() : nullptr;
    return data && data->Managed();
}

void DeliveryProducerUI::Init(int dockOrd, int shipOrd) {
    const DeliveryHandler* handler = Handler();
    const int world = GameData::CurrentWorldID();
    if (lockedPanel && handler) lockedPanel->InitTypeCoins(handler->UnlockCost());
    // The parameter hides the member of the same name here. Both numbers must be stored before
    // SetState, which reaches them through AnimationSetActive and WorkGroup to find the visual
    // level.
    this->dockOrd = dockOrd;
    ord = shipOrd;
    SetState(DeliveryHandlerState::Wait, 0.0f);
    UpdatePile(0.0f);
    InitOrientation();
    if (CharacterHandler* worker = Worker(); worker && worker->outfit)
        worker->outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetDeliveryShipCharacterOutfit(world));
    if (auto* tap = GetComponent<ButtonHandler>())
        tap->SetClickFunction(engine::Bind(this, &DeliveryProducerUI::StationClick));
    // Passing `init` as true keeps the particles quiet when a slot that already has a higher look
    // is set up.
    SetUpgradeLevel(VisualLevel(), true, false);
    UpdateProductIcons();
    if (actionButton)
        actionButton->SetIconSprite(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteIso(world, dockOrd, 0)));
}

void DeliveryProducerUI::InitOrientation() {
    // Neighbouring slots face opposite ways: slots 0 and 2 face left, slots 1 and 3 right.
    dockOrientation = ord % 2 != 0 ? Orientation::R : Orientation::L;
    SetOrientation(dockOrientation);
    const DeliveryHandler* handler = Handler();
    const float total = handler ? handler->TotalTime() : 0.0f;
    // A cycle of 4 s gives a speed of 0.25, which stretches a one-second clip over the whole
    // cycle. Without a positive cycle time the speeds stay as they are.
    for (const auto& animator : animators)
        if (animator && total > 0.0f) animator->speed = 1.0f / total;
}

// Facing left is a negative x scale on the whole object. The sign is put on the absolute value, so
// calling this again with the same orientation does not flip the producer back.
void DeliveryProducerUI::SetOrientation(Orientation orientation) {
    const bool right = FacesRight(orientation);
    const engine::Vec3 own = transform()->localScale();
    if (right) {
        transform()->SetLocalScale({std::fabs(own.x), own.y, own.z});
    } else {
        const engine::Vec3 panel = stationPanel ? stationPanel->transform()->localScale() : own;
        transform()->SetLocalScale({-std::fabs(panel.x), panel.y, panel.z});
    }
    for (const auto& part : notFlipped) {
        if (!part) continue;
        // These parts take the same sign as the object above: facing left, -1 times -1 gives 1, so
        // they are not mirrored on screen.
        const engine::Vec3 s = part->transform()->localScale();
        part->transform()->SetLocalScale({right ? std::fabs(s.x) : -std::fabs(s.x), s.y, s.z});
    }
}

void DeliveryProducerUI::UpdateProductIcons() {
    const int world = GameData::CurrentWorldID();
    const engine::Sprite* icon = FactoryCatalog::GetProductIcon(world, dockOrd, 0);
    const engine::Color color = FactoryCatalog::GetProductColor(world, dockOrd);
    for (const auto& object : productIcons)
        if (auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sprite = icon;
    for (const auto& object : coloredObjects)
        if (auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->color = color;
    for (const auto& group : coloredGroups)
        if (group) group->SetColor(color);
}

void DeliveryProducerUI::SetState(DeliveryHandlerState newState, float timeToComplete) {
    // A missing worker, or one without an expression handler, gives null; the cases below test for
    // it and go on.
    CharacterExpressionHandler* face = Worker() ? Worker()->expression.get() : nullptr;
    switch (newState) {
    case DeliveryHandlerState::Wait:
        if (face) face->SetEmotions(Emotion::happy_atUser, 3.0f, Emotion::sleepy);
        AnimationSetActive(false, false);
        // The start button is offered only while the slot waits and no manager runs it; the other
        // states hide it.
        SetActionButton(!Managed());
        break;
    case DeliveryHandlerState::Send:
        // Without a manager the animation is only a short burst after the tap; with one it runs on
        // until the next Wait stops it. Arrive and Unload leave it alone.
        AnimationSetActive(true, !Managed());
        SetActionButton(false);
        break;
    case DeliveryHandlerState::Arrive: SetActionButton(false); break;
    case DeliveryHandlerState::Unload:
        if (face) face->SetEmotion(Emotion::happy_atUser, true, 2.0f);
        UpdatePile(timeToComplete);
        SetActionButton(false);
        break;
    // An unknown state returns before the lines below, so it is not stored and sends no report.
    default: return;
    }
    SetTapArea(true);
    currentState = newState;
    // Wait is over at once; the others when their time has passed.
    reports.Play(newState == DeliveryHandlerState::Wait ? 0.0f : timeToComplete);
}

void DeliveryProducerUI::ReportStateDone() {
    if (auto* facade = GetComponent<DeliveryUI>()) facade->ReportStateDone();
}

void DeliveryProducerUI::UpdatePile(float timeToComplete) {
    if (auto* facade = GetComponent<DeliveryUI>()) facade->UpdatePile(timeToComplete);
}

// Picks the group to animate, or -1 when there are no groups, which AnimationSetActive checks for.
// With look level 4, a highest look of 5 and three groups, the result is group 2. The inner max
// keeps the upper bound from falling below 0, as std::clamp needs a lower bound no greater than
// the upper one.
int DeliveryProducerUI::WorkGroup() const {
    const int level = std::clamp(VisualLevel(), 0, std::max(MaxVisualLevel(), 0));
    return std::min(level, static_cast<int>(visualLevels.size()) - 1);
}

void DeliveryProducerUI::AnimationSetActive(bool active, bool playOnce) {
    const int group = WorkGroup();
    if (group < 0 || !visualLevels[static_cast<size_t>(group)]) return;
    // The delayed stop keeps its own reference to this group. If the look changes within the
    // delay, it still stops the group that was started, and the test inside covers a group
    // destroyed meanwhile.
    engine::Ref<ObjectSwitcherHelper> levelGroup = visualLevels[static_cast<size_t>(group)];
    levelGroup->AnimationSetActive(active, "Run");
    if (playOnce)
        Invoke(engine::Bind(this,
                            [levelGroup] {
                                if (levelGroup) levelGroup->AnimationSetActive(false, "Run");
                            }),
               PlayOnceSeconds);
}

void DeliveryProducerUI::SetUpgradeLevel(int newLevel, bool init, bool editor) {
    // With a highest look of 3, a request for 7 shows group 3; in the editor 7 is taken as given.
    const int level = editor ? newLevel : std::clamp(newLevel, 0, std::max(MaxVisualLevel(), 0));
    for (size_t i = 0; i < visualLevels.size(); ++i)
        if (visualLevels[i]) visualLevels[i]->SetActive(static_cast<int>(i) == level);
    // Has to run before `currentVisualLevel` is overwritten below, since the old value tells
    // whether the look has risen.
    if (level > currentVisualLevel && !init)
        for (const auto& particles : newBuildingParticles)
            if (particles) particles->Play();
    currentVisualLevel = level;
}

void DeliveryProducerUI::SetLockedState(DeliveryLockedState newLockedState) {
    if (newLockedState == currentLockedState) return;
    // These two are ignored entirely: the stored state stays, and the next call is compared with
    // the one before them.
    if (newLockedState == LockedState::none || newLockedState == LockedState::unlockedLast) return;
    const LockedState previous = currentLockedState;
    // The dock section gets the new state as well, and only when it is a real change, as repeats
    // have already returned.
    if (auto* facade = GetComponent<DeliveryUI>())
        if (DockSectionUI* section = facade->Section()) section->SetLockedState(newLockedState);
    CharacterExpressionHandler* face = Worker() ? Worker()->expression.get() : nullptr;
    auto coins = [this](LockedPanelUI::State state) {
        if (lockedPanel) lockedPanel->UpdateStateCoins(state);
    };
    auto building = [this](bool shown) {
        if (stationPanel) stationPanel->SetActive(shown);
    };
    auto sleepy = [face] {
        if (face) face->SetEmotion(Emotion::sleepy, true, 2.0f);
    };
    switch (newLockedState) {
    case LockedState::unlocked:
        coins(LockedPanelUI::State::unlocked);
        building(true);
        if (face) face->SetEmotions(Emotion::happy_atUser, 2.5f, Emotion::happy);
        if (previous != LockedState::unlocked) SetActionButton(true);
        SetTapArea(true);
        break;
    case LockedState::unlockable:
        coins(LockedPanelUI::State::unlockable);
        building(true);
        sleepy();
        SetActionButton(false);
        // The tap area stays on although the start button is hidden, because a tap on a slot not
        // yet unlocked can open the delivery window. The same holds for `locked_next`.
        SetTapArea(true);
        break;
    case LockedState::locked_next:
        coins(LockedPanelUI::State::locked);
        building(true);
        sleepy();
        SetActionButton(false);
        SetTapArea(true);
        break;
    case LockedState::locked:
        // The price panel gets the same state as for an unlocked slot, while the building is
        // hidden and taps are off.
        coins(LockedPanelUI::State::unlocked);
        building(false);
        sleepy();
        SetActionButton(false);
        SetTapArea(false);
        break;
    // Like `locked`, but the worker's face is left unchanged.
    default: // invisible, invisibleFirst
        coins(LockedPanelUI::State::unlocked);
        building(false);
        SetActionButton(false);
        SetTapArea(false);
        break;
    }
    currentLockedState = newLockedState;
}

// On an unlocked slot the tap starts the cycle by hand. Otherwise it opens the delivery window at
// this slot, unless StarsMissing returns true, which ends the tap there.
void DeliveryProducerUI::StationClick() {
    if (currentLockedState == LockedState::unlocked) {
        if (DeliveryHandler* handler = Handler()) handler->TriggerManually();
        return;
    }
    if (StationTapUI::StarsMissing(StationType::Delivery, dockOrd)) return;
    if (DeliveryWindow::instance) DeliveryWindow::instance->Open(dockOrd, ord);
}

void DeliveryProducerUI::SetTapArea(bool active) {
    if (auto* tap = GetComponent<ButtonHandler>()) tap->SetActive(active);
}

// The click function is bound on each call, even when the button is being hidden.
void DeliveryProducerUI::SetActionButton(bool shown) {
    if (actionButton) actionButton->SetClickFunction(engine::Bind(this, &DeliveryProducerUI::StationClick), shown);
}

} // namespace vellora
