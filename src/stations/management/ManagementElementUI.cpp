/*
 * Draws one station's entry in the overview from the game's records. SetState derives the lock
 * state, UpdateStateUI switches the panels by it, UpdateBaseUI fills in what depends on the
 * station and its lock, and UpdateDynamicUI works out the rates. These steps share stationType,
 * dockOrd and state, and Init sets them before the steps that read them. Only the rates are
 * refreshed by events while the element is enabled; lock state, prices and slot counts stand until
 * Init or their own method runs again.
 */
#include "stations/management/ManagementElementUI.h"

#include <string>

#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "core/media/SpriteLoader.h"
#include "core/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/camera/ViewManager.h"
#include "production/boosts/BoostManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/export/ExportHandler.h"
#include "production/factory/FactoryHandler.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/management/ManagementWindow.h"

namespace vellora {
namespace {

using engine::Color;

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
// For references that already are game objects. As a plain function it is preferred over the
// template when both match.
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// The anchors are fractions of the parent, and zero offsets put the edges exactly on them,
// discarding offsets set earlier.
void Place(const engine::Ref<engine::RectTransform>& rt, engine::Vec2 min, engine::Vec2 max) {
    if (!rt) return;
    rt->SetAnchors(min, max);
    rt->SetOffsets({0, 0}, {0, 0});
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// 120 goods in 8 seconds give 15. A time of zero or less gives 0, so a station without a cycle
// shows zero and not infinity.
double PerSecond(double amount, float seconds) { return seconds > 0.0f ? amount / seconds : 0.0; }

// The look of one boost chip, on or off.
void ChipLook(const engine::Ref<engine::Image>& background, const engine::Ref<engine::Image>& icon,
              const engine::Ref<engine::Text>& text, bool on) {
    // An inactive chip is dimmed, not hidden: background, icon and text share the lower alpha, so
    // its factor can still be read.
    const int a = on ? 255 : 150;
    if (background) {
        background->sprite =
            SpriteLoader::GetSpriteByName(on ? "RectRoundedOutlineInnerShadow" : "RectRounded_outline_thicker");
        background->color = on ? Color::FromBytes(245, 167, 20, a) : Color::FromBytes(255, 255, 255, a);
    }
    if (icon) icon->color = Color::FromBytes(255, 255, 255, a);
    if (text) text->color = Color::FromBytes(255, 255, 255, a);
}

} // namespace

// Guards the steps that dereference stationType. Events are subscribed in OnEnable, which does not
// wait for Init, so a refresh can arrive before there is a station. Dock 0 is accepted for the
// export alone.
bool ManagementElementUI::HasStation() const {
    return stationType && (*stationType == StationType::Export || dockOrd > 0);
}

void ManagementElementUI::Init(StationType type, int dock) {
    stationType = type;
    dockOrd = dock;
    // Comes first because UpdateStateUI does nothing without a state, and UpdateBaseUI stops after
    // its closing listener.
    SetState();
    UpdateStateUI();
    UpdateBaseUI();
    UpdateDynamicUI();
}

// Works out the lock in order of precedence. The export is open at once; for the others the stars
// are tested before the purchase, so too few stars give StarLocked whatever the record says. With
// 10 stars needed, 9 are too few and 10 go on to the purchase test.
void ManagementElementUI::SetState() {
    if (!HasStation()) return;
    const StationType type = *stationType;
    if (type == StationType::Export) {
        state = State::Unlocked;
        return;
    }
    if (GameData::TotalStars() < StarLockCatalog::StarsNeededForStation(type, GameData::CurrentWorldID(), dockOrd)) {
        state = State::StarLocked;
        return;
    }
    bool unlocked = false;
    switch (type) {
    case StationType::Delivery:
        // One unlocked slot is enough to open the dock. A dock without a record or without slots
        // stays NotUnlocked.
        if (const auto dock = GameData::Docks().find(dockOrd); dock != GameData::Docks().end())
            for (const auto& [ord, slot] : dock->second.Deliveries) unlocked = unlocked || slot.Unlocked;
        break;
    case StationType::Carrier:
        if (const auto c = GameData::Carriers().find(dockOrd); c != GameData::Carriers().end())
            unlocked = c->second.Unlocked();
        break;
    case StationType::Factory:
        if (const auto f = GameData::Factories().find(dockOrd); f != GameData::Factories().end())
            unlocked = f->second.Unlocked();
        break;
    // Already answered above; listed so that the switch names every station type used here.
    case StationType::Export: break;
    }
    state = unlocked ? State::Unlocked : State::NotUnlocked;
}

void ManagementElementUI::UpdateStateUI() {
    if (!state) return;
    const bool open = *state == State::Unlocked;
    Show(topPanel, true);
    Show(lockedPanel, !open);
    // The two reasons exclude each other, so a locked station shows exactly one sub-panel. For an
    // open station both keep their last setting.
    if (!open) {
        Show(starLockedSubPanel, *state == State::StarLocked);
        Show(coinLockedSubPanel, *state == State::NotUnlocked);
    }
    Show(midPanel, open);
    Show(bottomPanel, open);
}

void ManagementElementUI::UpdateBaseUI() {
    if (gotoButton) {
        // Init may run again on the same element, as it does for the export each time the overview
        // opens. Without clearing, one tap would close and move the camera several times.
        gotoButton->onClick.RemoveAllListeners();
        gotoButton->onClick.AddListener(engine::Bind(this, [] {
            if (ManagementWindow::instance) ManagementWindow::instance->Close();
        }));
    }
    // An element without a station or state keeps just the closing listener, so its button closes
    // the overview and moves no camera.
    if (!HasStation() || !state) return;
    const StationType type = *stationType;
    const int world = GameData::CurrentWorldID();
    // Orange is the starting look, which the export keeps because its case sets only the title.
    const char* buttonSprite = "Button_Orange";
    Color background = Color::FromBytes(253, 142, 53);
    switch (type) {
    case StationType::Delivery:
        SetText(titleText, DeliveryCatalog::GetDeliveryTypeLocationWording(world, dockOrd, true, true, true, false));
        buttonSprite = "Button_Red";
        background = Color::FromBytes(207, 91, 81);
        break;
    case StationType::Carrier:
        SetText(titleText, "CARRIERS " + std::to_string(dockOrd));
        buttonSprite = "Button_Green";
        background = Color::FromBytes(106, 188, 69);
        break;
    case StationType::Factory:
        SetText(titleText, "FACTORY " + std::to_string(dockOrd));
        buttonSprite = "Button_Purple";
        background = Color::FromBytes(165, 89, 222);
        break;
    case StationType::Export: SetText(titleText, "EXPORT"); break;
    }
    if (gotoButtonIcon) gotoButtonIcon->sprite = SpriteLoader::GetSpriteByName(buttonSprite);
    if (mainBackground) mainBackground->color = background;
    // After the closing listener: the overview closes, then the camera moves.
    if (gotoButton) gotoButton->onClick.AddListener(engine::Bind(this, &ManagementElementUI::GoTo));
    // The export has no star requirement, so its text is left alone.
    if (type != StationType::Export)
        SetText(starsToUnlockText, std::to_string(StarLockCatalog::StarsNeededForStation(type, world, dockOrd)));

    const bool open = *state == State::Unlocked;
    switch (type) {
    case StationType::Delivery: {
        int unlocked = 0, managed = 0, all = 0;
        if (const auto dock = GameData::Docks().find(dockOrd); dock != GameData::Docks().end())
            for (const auto& [ord, slot] : dock->second.Deliveries) {
                ++all;
                if (!slot.Unlocked) continue;
                ++unlocked;
                if (slot.Managed()) ++managed;
            }
        // A dock not bought yet shows the price of its first slot on its coin lock, as a factory does.
        if (*state == State::NotUnlocked)
            SetText(unlockPriceText, NumberFormat::Default(DeliveryHandler::UnlockCost(world, dockOrd, 1), false));
        // With 5 slots, 3 of them unlocked and none managed, the text reads 3 / 5 beside the
        // not-automated panel. Once 2 are managed it reads 2 / 5 beside the automate icon. A
        // locked dock is not manual, so it shows its managed count.
        const bool manual = open && managed == 0;
        Show(notAutomatedPanel, manual);
        SetText(amountUnlockedText, std::to_string(manual ? unlocked : managed) + " / " + std::to_string(all));
        Show(automateIcon, !manual);
        Show(packagesPanel, true);
        Show(coinsPanel, false);
        Show(amountUnlockedPanel, true);
        break;
    }
    case StationType::Carrier: {
        const auto c = GameData::Carriers().find(dockOrd);
        // A missing record counts as not managed, yet the panel below also needs an open station,
        // so a locked carrier does not show it.
        const bool managed = c != GameData::Carriers().end() && c->second.Managed();
        Show(notAutomatedPanel, open && !managed);
        Show(packagesPanel, true);
        Show(coinsPanel, false);
        Show(amountUnlockedPanel, false);
        CompactCarrierLayout();
        break;
    }
    case StationType::Factory: {
        const auto f = GameData::Factories().find(dockOrd);
        // Tests the record and not the state, so a factory that is still star-locked gets its
        // price text as well.
        if (f == GameData::Factories().end() || !f->second.Unlocked()) {
            // Without its handler the price is unknown: none is shown.
            const FactoryHandler* handler =
                WorldObjects::instance ? WorldObjects::instance->GetFactoryHandler(dockOrd) : nullptr;
            SetText(unlockPriceText, handler ? NumberFormat::Default(handler->UnlockCost(), false) : "");
        }
        Show(notAutomatedPanel, false);
        Show(packagesPanel, true);
        Show(coinsPanel, true);
        Show(amountUnlockedPanel, false);
        break;
    }
    case StationType::Export:
        Show(notAutomatedPanel, open && !GameData::Export().Managed());
        Show(packagesPanel, true);
        Show(coinsPanel, true);
        Show(amountUnlockedPanel, false);
        break;
    }
}

// Carriers show neither coins nor a slot count, so the goods panel is stretched over its whole
// parent. The bands run from 0 to 0.33, 0.41 to 0.66 and 0.7 to 1 of the height; the not-automated
// panel reaches below its parent with -0.4. No method here restores other anchors, so an element
// laid out this way stays so.
void ManagementElementUI::CompactCarrierLayout() {
    Place(topPanel, {0, 0.7f}, {1, 1});
    Place(midPanel, {0.04f, 0.41f}, {0.96f, 0.66f});
    Place(bottomPanel, {0, 0}, {1, 0.33f});
    Place(packagesPanel, {0, 0}, {1, 1});
    Place(notAutomatedPanel, {0, -0.4f}, {0.82f, 0.28f});
}

void ManagementElementUI::GoTo() {
    ViewManager* view = ViewManager::instance.get();
    // Without a view manager the tap has still closed the overview through the earlier listener;
    // only the camera stays where it is.
    if (!view || !stationType) return;
    switch (*stationType) {
    case StationType::Delivery: view->FocusDock(dockOrd, 17); break;
    case StationType::Carrier: view->FocusCarrier(dockOrd, 12); break;
    case StationType::Factory: view->FocusFactory(dockOrd, 15); break;
    case StationType::Export: view->FocusExport(12); break;
    }
}

// Computes raw rates first and applies the switched-on boosts at the end. With 40 goods per
// second, a champion factor of 3 and an ad factor of 2, both switches on give 240, the champion
// alone 120. The chips print their factors even when switched off.
void ManagementElementUI::UpdateDynamicUI() {
    if (!HasStation()) return;
    const bool champOn = SaveGameManager::PlayerPrefs::ManagementChampBoostEnabled();
    const bool adOn = SaveGameManager::PlayerPrefs::ManagementAdBoostEnabled();
    ChipLook(championBoostBackground, championBoostIcon, championBoostText, champOn);
    ChipLook(adBoostBackground, adBoostIcon, adBoostText, adOn);

    // These starting values are what a station without a record shows: a champion factor of 1 and
    // zero rates.
    double champ = 1.0, goods = 0.0, coins = 0.0;
    const char* bottleneck = "BottleneckExport";
    switch (*stationType) {
    case StationType::Delivery: {
        bottleneck = "BottleneckDeliveries";
        if (const auto dock = GameData::Docks().find(dockOrd); dock != GameData::Docks().end()) {
            const auto& slots = dock->second.Deliveries;
            // Slot 1's champion factor stands for the whole dock. The slots' rates are added one
            // by one because their cycle times may differ: 10 goods in 5 seconds and 12 in 4
            // seconds make 2 + 3 = 5 per second.
            if (const auto first = slots.find(1); first != slots.end()) champ = first->second.ChampionEconomyBoost();
            for (const auto& [ord, slot] : slots) goods += PerSecond(slot.OutputRaw(), slot.TotalTime());
        }
        break;
    }
    case StationType::Carrier:
        bottleneck = "BottleneckCarriers";
        if (const auto c = GameData::Carriers().find(dockOrd); c != GameData::Carriers().end()) {
            champ = c->second.ChampionEconomyBoost();
            goods = PerSecond(c->second.OutputRaw(), c->second.TotalDockTime());
        }
        break;
    case StationType::Factory:
        bottleneck = "BottleneckFactories";
        if (const auto f = GameData::Factories().find(dockOrd); f != GameData::Factories().end()) {
            champ = f->second.ChampionEconomyBoost();
            goods = PerSecond(f->second.OutputRaw(), f->second.TotalTime());
            coins = PerSecond(f->second.MultOutputRaw(), f->second.TotalTime());
        }
        break;
    case StationType::Export: {
        const ExportModel& data = GameData::Export();
        champ = data.ChampionEconomyBoost();
        const ExportHandler* handler = WorldObjects::instance ? WorldObjects::instance->GetExportHandler() : nullptr;
        // Without an export handler the multiplier is 1, so coins read the same as goods.
        const double multiplier = handler ? handler->AmountToCoinMultiplierSim() : 1.0;
        goods = PerSecond(data.OutputRaw(), data.TotalTime());
        coins = PerSecond(data.OutputRaw() * multiplier, data.TotalTime());
        break;
    }
    }
    const double ad = BoostManager::BottleneckBoostAmount(bottleneck);
    SetText(championBoostText, "x" + NumberFormat::NoDecimals(champ));
    SetText(adBoostText, "x" + NumberFormat::NoDecimals(ad));
    if (champOn) {
        goods *= champ;
        coins *= champ;
    }
    if (adOn) {
        goods *= ad;
        coins *= ad;
    }
    SetText(packagesText, NumberFormat::Default(goods, false));
    // No coin rate is worked out for deliveries and carriers; their text stays untouched, and
    // UpdateBaseUI hides their coins panel.
    if (*stationType == StationType::Factory || *stationType == StationType::Export)
        SetText(coinsText, NumberFormat::Default(coins, false));
}

// The boost events change the factors and the toggle event changes which of them count, so all
// three lead to the same recalculation.
void ManagementElementUI::OnEnable() {
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &ManagementElementUI::UpdateDynamicUI);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &ManagementElementUI::UpdateDynamicUI);
    ManagementWindow::OnManagementToggleChangedEvent.Add(this, &ManagementElementUI::UpdateDynamicUI);
}

// Has to mirror OnEnable event for event: a subscription left behind would keep calling an element
// that is disabled or gone, and enabling it again would add a second one.
void ManagementElementUI::OnDisable() {
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &ManagementElementUI::UpdateDynamicUI);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &ManagementElementUI::UpdateDynamicUI);
    ManagementWindow::OnManagementToggleChangedEvent.Remove(this, &ManagementElementUI::UpdateDynamicUI);
}

} // namespace vellora
