/*
 * Fills the upgrade panel from one champion record and turns button clicks into purchases.
 * UpdateUI is the single repaint: it reads the record again, derives the combined state, then sets
 * the visibility, texts, prices and click listeners from it. Init, the toggle's callback and the
 * end of a purchase lead there. A purchase hides its controls, changes the champion through
 * ChampionManager by ID, lets the card show the change and repaints after a delay, which also
 * brings the controls back.
 */
#include "champions/UpgradeChampionPanelUI.h"

#include <string>

#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/RarityCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "core/media/AudioManager.h"
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Message = PopUpInfoBarManager::Message;

constexpr engine::Color kTokenColor = engine::Color::FromBytes(252, 57, 255, 255);

// This and the helpers below accept an empty reference and do nothing, so a template may leave out
// parts of the panel.
template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Say(Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

// Replaces the listeners instead of adding to them. UpdateUI runs many times on the same buttons,
// and without the removal one click would run an action once for each earlier repaint.
void Rebind(const engine::Ref<engine::Button>& button, engine::Action<> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// Expects the total after the purchase, not the increase: 150 after and 120 now show a gain of 30.
std::string Gain(double after, double now) { return "+" + NumberFormat::NoDecimals(after - now); }

// A rarity without an entry counts as zero badges held.
int BadgesHeld(Rarity rarity) {
    const auto& badges = GameData::RarityBadges();
    const auto it = badges.find(rarity);
    return it != badges.end() ? it->second : 0;
}

void ScaleCard(const engine::Ref<ChampionCardFullUI>& card, float scale) {
    if (card) card->transform()->SetLocalScale({scale, scale, scale});
}

} // namespace

// Works out two independent answers: which caps the champion has reached, and which purchases
// ChampionManager allows now. Below the last evolve stage the stage's own level cap counts, and
// reaching it gives MaxLevelEvolveable. At the last stage only AbsoluteMaxLevel matters, so a
// champion there with levels left is MaxEvolve, and one without is MaxEvolveAndMaxLevel.
UpgradeChampionPanelUI::CombinedState UpgradeChampionPanelUI::StateFor(const ChampionModel* champion) {
    // The default state is NotAssigned with no cap, which the click handlers use to detect the
    // empty slot.
    if (!champion) return {};
    CombinedState s;
    const ChampionCatalog::MaxLevel max = ChampionCatalog::IsAtMaxLevel(champion->Level, champion->EvolveStage);
    if (champion->EvolveStage < ChampionCatalog::MaxEvolve)
        s.maxState = max.atStageCap ? MaxState::MaxLevelEvolveable : MaxState::None;
    else
        s.maxState =
            champion->Level < ChampionCatalog::AbsoluteMaxLevel ? MaxState::MaxEvolve : MaxState::MaxEvolveAndMaxLevel;
    const bool evolve = ChampionManager::CanEvolveChampion(champion->ID);
    const bool level = ChampionManager::CanLevelUpChampion(champion->ID);
    s.state = evolve && level ? State::BothPossible
              : evolve        ? State::EvolvePossible
              : level         ? State::LevelUpPossible
                              : State::NothingPossible;
    return s;
}

void UpgradeChampionPanelUI::Init(const std::optional<ChampionModel>& champion) {
    currentChampion = champion;
    if (currentChampion) ChampionManager::RemoveNewFlagFromChampion(currentChampion->ID);
    // The callback makes a change of the toggle repaint price, level count and gains. The explicit
    // UpdateUI below fills the panel for the new champion without relying on the toggle to call
    // back.
    if (toggle) toggle->Init(Bind(this, &UpgradeChampionPanelUI::UpdateUI), true);
    UpdateUI();
}

void UpgradeChampionPanelUI::UpdateUI() {
    // The card shows the record as it now stands, not as it was handed in.
    if (currentChampion) {
        const auto& owned = GameData::Champions();
        // The panel holds a copy, so a purchase made by ID does not reach it until this line. A
        // champion missing from the owned ones keeps the record passed to Init.
        if (const auto it = owned.find(currentChampion->ID); it != owned.end()) currentChampion = it->second;
    }
    // Has to follow the refresh above, or the caps would be those from before the purchase. The
    // click handlers read this stored value later.
    combinedState = StateFor(currentChampion ? &*currentChampion : nullptr);

    const MaxState m = combinedState.maxState;
    const bool levelAtMax = m == MaxState::MaxLevelEvolveable || m == MaxState::MaxEvolveAndMaxLevel;
    const bool evolveAtMax = m == MaxState::MaxEvolve || m == MaxState::MaxEvolveAndMaxLevel;
    // Each purchase button and its at-max twin are shown in turn, never together. The toggle goes
    // with levelling, as it only chooses how many levels to buy.
    Show(evolveAtMaxButton, evolveAtMax);
    Show(levelAtMaxButton, levelAtMax);
    Show(evolveButton, !evolveAtMax);
    Show(levelUpButton, !levelAtMax);
    Show(toggle, !levelAtMax);

    Rebind(evolveAtMaxButton, Bind(this, &UpgradeChampionPanelUI::EvolveAtMaxClick));
    Rebind(levelAtMaxButton, Bind(this, &UpgradeChampionPanelUI::LevelUpAtMaxClick));
    // Drops the old level listener with the level count and price it captured; both branches below
    // bind these two buttons again.
    if (evolveButton) evolveButton->onClick.RemoveAllListeners();
    if (levelUpButton) levelUpButton->onClick.RemoveAllListeners();

    // The empty slot keeps both purchase buttons visible and clickable, so that a click can
    // explain that no champion is assigned.
    if (!currentChampion) {
        Show(championCard, false);
        Show(unassignedChampion, true);
        if (unassignedChampion) {
            unassignedChampion->SetChampion(std::nullopt);
            unassignedChampion->SetClickFunction([] { Say(Message::ChampionChooseBelow); });
        }
        // Needed after the general visibility step, which has just shown the toggle because an
        // empty slot has no level cap.
        Show(toggle, false);
        for (auto* label : {&attackLevelText, &defenseLevelText, &economyLevelText, &attackEvolveText,
                            &defenseEvolveText, &economyEvolveText, &buttonLevelCostText, &buttonEvolveCostText})
            SetText(*label, "-");
        SetText(currentMaxLevelText, "");
        SetText(nextMaxLevelText, "");
        SetText(buttonLevelTitleText, "Level up");
        if (rarityBadgeIcon) rarityBadgeIcon->sprite = RarityCatalog::GetCardRarityBadge(Rarity::Common);
        if (buttonEvolveCostText) buttonEvolveCostText->color = RarityCatalog::GetBaseColorForRarity(Rarity::Common);
        Rebind(evolveButton, Bind(this, &UpgradeChampionPanelUI::EvolveClick));
        // The zeros are never spent: LevelUpClick stops at the NotAssigned check before it looks
        // at the cost.
        Rebind(levelUpButton, Bind(this, [this] { LevelUpClick(0, 0); }));
        return;
    }

    const ChampionModel& c = *currentChampion;
    Show(championCard, true);
    Show(unassignedChampion, false);
    if (championCard) championCard->Init(c, false, true);

    const ChampionManager::Boosts evolve = ChampionManager::NextEvolveBoosts(c.ID);
    SetText(attackEvolveText, Gain(evolve.attack, c.AttackPower()));
    SetText(defenseEvolveText, Gain(evolve.defense, c.DefensePower()));
    SetText(economyEvolveText, Gain(evolve.economy, c.EconomyBoost()));

    SetText(currentMaxLevelText,
            "CURRENT MAX LEVEL " + std::to_string(ChampionCatalog::MaxLevelPerEvolveStage(c.EvolveStage)));
    SetText(nextMaxLevelText,
            evolveAtMax
                ? ""
                : "NEXT MAX LEVEL " + std::to_string(ChampionCatalog::MaxLevelPerEvolveStage(c.EvolveStage + 1)));

    Rebind(evolveButton, Bind(this, &UpgradeChampionPanelUI::EvolveClick));
    // Costs are looked up by the stage to be reached, not the current one: a champion at stage 2
    // asks for the cost of stage 3.
    const ChampionCatalog::EvolveCost cost = ChampionCatalog::CostForEvolve(c.EvolveStage + 1);
    if (rarityBadgeIcon) rarityBadgeIcon->sprite = RarityCatalog::GetCardRarityBadge(cost.rarity);
    SetText(buttonEvolveCostText, std::to_string(cost.badges));
    // Red only says that badges are short. Missing cards do not change this colour; EvolveClick
    // reports them.
    if (buttonEvolveCostText)
        buttonEvolveCostText->color = BadgesHeld(cost.rarity) < cost.badges
                                          ? engine::Color::red()
                                          : RarityCatalog::GetBaseColorForRarity(cost.rarity);

    // Max buys as many levels as the tokens cover. If they cover none, the panel falls back to the
    // price of a single level, so the button still shows "+1 Level" and its price.
    int levels = 1;
    int price = 0;
    const ChampionManager::AffordableLevel affordable = ChampionManager::MaxAffordableLevel(c.ID);
    if (toggle && toggle->state == StationUpgradeFactorToggleUI::State::Max && affordable.levelsToBuy >= 1) {
        levels = affordable.levelsToBuy;
        price = affordable.cost;
    } else {
        price = ChampionManager::NextXLevelCost(c.ID, 1);
    }
    SetText(buttonLevelCostText, std::to_string(price));
    SetText(buttonLevelTitleText, "+" + std::to_string(levels) + " Level");
    // Captures the numbers by value, so a click buys just the count that the button shows, until
    // the next repaint binds new ones.
    Rebind(levelUpButton, Bind(this, [this, levels, price] { LevelUpClick(levels, price); }));
    if (buttonLevelCostText)
        buttonLevelCostText->color = CurrencyManager::CanBuyWithTokens(price) ? kTokenColor : engine::Color::red();
    ShowLevelGains(levels);
    // Restores the normal size if a pop was cut off halfway. A pop still running sets its own
    // scale again on its next frame.
    ScaleCard(championCard, 1.0f);
}

// Needs a current champion, as it dereferences the optional unchecked; UpdateUI calls it only past
// its empty-slot return.
void UpgradeChampionPanelUI::ShowLevelGains(int levels) {
    const ChampionModel& c = *currentChampion;
    const ChampionManager::Boosts gains = ChampionManager::NextXLevelBoosts(c.ID, levels);
    SetText(attackLevelText, Gain(gains.attack, c.AttackPower()));
    SetText(defenseLevelText, Gain(gains.defense, c.DefensePower()));
    SetText(economyLevelText, Gain(gains.economy, c.EconomyBoost()));
}

// Hides the controls during the refresh delay, which keeps a second click from buying at the old
// price. UpdateUI then decides afresh which of them return, since the purchase may have reached a
// cap.
void UpgradeChampionPanelUI::SetPurchaseShown(bool shown) {
    Show(evolveButton, shown);
    Show(levelUpButton, shown);
    Show(toggle, shown);
}

// The cost serves only for the token check here; LevelUpChampion receives the ID and the number of
// levels. The purchase comes before the coroutine, because the card's update is meant to show the
// new level.
void UpgradeChampionPanelUI::LevelUpClick(int levelsToBuy, int cost) {
    if (combinedState.state == State::NotAssigned || !currentChampion) return Say(Message::ChampionNotAssigned);
    if (!CurrencyManager::CanBuyWithTokens(cost)) return Say(Message::NotEnoughTokens);
    SetPurchaseShown(false);
    ChampionManager::LevelUpChampion(currentChampion->ID, levelsToBuy);
    // Ends a refresh still waiting from an earlier purchase, which would otherwise bring the
    // controls back too early for this one.
    StopCoroutine(purchaseRoutine_);
    purchaseRoutine_ = StartCoroutine(AfterPurchase(false));
    AudioManager::Play(AudioManager::Type::ChampionUpgrade);
}

void UpgradeChampionPanelUI::EvolveClick() {
    if (combinedState.state == State::NotAssigned || !currentChampion) return Say(Message::ChampionNotAssigned);
    // When evolving is not possible, the badges are checked first, so a player short of both
    // badges and cards hears about the badges. Only with enough badges does the message turn to
    // cards, and the card bar is highlighted.
    if (combinedState.state != State::EvolvePossible && combinedState.state != State::BothPossible) {
        const ChampionCatalog::EvolveCost cost = ChampionCatalog::CostForEvolve(currentChampion->EvolveStage + 1);
        if (BadgesHeld(cost.rarity) < cost.badges) return Say(Message::NotEnoughBadges);
        Say(Message::ChampionNotEnoughCards);
        if (championCard) championCard->HighlightCardBar();
        return;
    }
    SetPurchaseShown(false);
    ChampionManager::EvolveChampion(currentChampion->ID);
    StopCoroutine(purchaseRoutine_);
    purchaseRoutine_ = StartCoroutine(AfterPurchase(true));
    AudioManager::Play(AudioManager::Type::ChampionEvolve);
}

void UpgradeChampionPanelUI::EvolveAtMaxClick() {
    if (!currentChampion) return;
    const MaxState m = combinedState.maxState;
    if (m == MaxState::MaxEvolve || m == MaxState::MaxEvolveAndMaxLevel) Say(Message::ChampionAtMaxEvolve);
}

// Separates a final cap from one that evolving lifts, so the player learns whether more levels can
// follow.
void UpgradeChampionPanelUI::LevelUpAtMaxClick() {
    if (!currentChampion) return;
    if (combinedState.maxState == MaxState::MaxEvolveAndMaxLevel) Say(Message::ChampionAtMaxLevel);
    else if (combinedState.maxState == MaxState::MaxLevelEvolveable) Say(Message::ChampionAtMaxLevelEvolveable);
}

// The card plays its change first and the repaint waits for kRefreshDelay, as UpdateUI initialises
// the card anew and would cut into what it shows.
engine::Routine UpgradeChampionPanelUI::AfterPurchase(bool evolved) {
    if (championCard) {
        if (evolved) championCard->UpdateAfterEvolve();
        else championCard->UpdateAfterLevelUp();
    }
    co_await engine::WaitSeconds{kRefreshDelay};
    UpdateUI();
}

// Stops a running pop first, so two coroutines never set the card's scale in the same frame.
void UpgradeChampionPanelUI::PopChampionCard() {
    StopCoroutine(championCardAnimationRoutine);
    championCardAnimationRoutine = StartCoroutine(Pop());
}

// Scales linearly from 1 to 1.2 in 0.2 seconds and back in 0.1. Halfway up, at t = 0.1, the scale
// is 1 + 0.2 * 0.1 / 0.2 = 1.1.
engine::Routine UpgradeChampionPanelUI::Pop() {
    float t = 0.0f;
    while (t < kPopUpTime) {
        ScaleCard(championCard, 1.0f + (kPopScale - 1.0f) * t / kPopUpTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop leaves once t passes the limit, so the last step drawn may fall short of the peak;
    // this sets it exactly, as the final line does for the normal size.
    ScaleCard(championCard, kPopScale);
    t = 0.0f;
    while (t < kPopDownTime) {
        ScaleCard(championCard, kPopScale + (1.0f - kPopScale) * t / kPopDownTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    ScaleCard(championCard, 1.0f);
}

} // namespace vellora
