/*
 * Fills and refreshes the large champion card from its own copy of one champion record. Init takes
 * the copy and writes portrait, texts, badges and bar; StateCheck then derives from the game data
 * whether the champion is owned and which upgrades it can take, and UpdateByState turns that into
 * visible panels and one tap action. The refresh methods return early while no record is set, so a
 * card may be enabled before it is filled. The station and battle marks are not part of Init:
 * RefreshAssignedPanel sets them on enabling and on the assignment event.
 */
#include "champions/ChampionCardFullUI.h"

#include <string>

#include "champions/ChampionCardRarityBackgroundUI.h"
#include "champions/ChampionCardRarityBadgeUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/RarityCatalog.h"
#include "core/GameData.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "production/delivery/DeliveryCatalog.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

// An unset reference is skipped, so a template may leave panels out.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

constexpr engine::Vec3 kHighlightScale{1.35f, 1.6f, 1.0f};
constexpr engine::Vec3 kOne{1.0f, 1.0f, 1.0f};

void ScaleTo(const engine::Ref<engine::GameObject>& panel, engine::Vec3 scale) {
    if (panel) panel->transform()->SetLocalScale(scale);
}

} // namespace

// The copy comes first because RefreshPowerTexts and StateCheck read champion, not record.
// StateCheck has to stay last: for a champion not owned it ends in InitLocked on the background,
// which must stop the rarity blend started here and paint over its colour.
void ChampionCardFullUI::Init(const ChampionModel& record, bool animated, bool forceMult) {
    champion = record;
    forceMultValues = forceMult;
    if (championIcon)
        if (const engine::Sprite* portrait = ChampionCatalog::GetChampionPortrait(record.ID))
            championIcon->sprite = portrait;
    if (championNameText) championNameText->text = record.Name.value_or("");
    if (championLevelText) championLevelText->SetAmount(record.Level, animated, false, false, "", "", false, false);

    const RarityStage rarity = record.Rarity();
    if (rarityBadgeUI) rarityBadgeUI->Init(rarity.rarity, rarity.subStage, animated);
    if (rarityBackgroundUI) rarityBackgroundUI->Init(rarity.rarity, animated);

    // The target is the card count of the next stage, not the current one. With 3 cards held and 4
    // needed the text reads 3/4 and the bar gets 0.75; the casts keep the division from truncating
    // to 0. A count of zero or less gives an empty bar instead of a division by zero.
    const int cards = ChampionCatalog::AmountCardsForEvolveStage(record.EvolveStage + 1);
    if (cardAmountText)
        cardAmountText->SetAmount(record.Amount, animated, true, false, "", "/" + std::to_string(cards), false, false);
    if (fillableBar) {
        const float fill = cards > 0 ? static_cast<float>(record.Amount) / static_cast<float>(cards) : 0.0f;
        if (animated) fillableBar->FillBarAnimated(fill, kBarFillTime, false);
        else fillableBar->FillBarInstant(fill);
    }
    RefreshPowerTexts(animated);
    StateCheck();
}

void ChampionCardFullUI::Init(int id, bool animated) {
    const auto& owned = GameData::Champions();
    // The owned collection is asked first, so a champion found in both is shown with its owned
    // progress.
    if (const auto it = owned.find(id); it != owned.end()) return Init(it->second, animated, false);
    const auto& notOwned = ChampionCatalog::NotUnlockedChampions();
    if (const ChampionModel* record = notOwned.Find(id)) return Init(*record, animated, false);
    // No record to show: the card goes, and nothing is filled from none.
    engine::Object::Destroy(gameObject());
}

// Computed values appear when either the display setting or this card's own flag asks for them;
// otherwise the record's plain factors are shown.
void ChampionCardFullUI::RefreshPowerTexts(bool animated) {
    if (!champion) return;
    const bool values = ChampionManager::ShowChampMultValues() || forceMultValues;
    const double attack = values ? champion->AttackPower() : champion->AttackFactor;
    const double defense = values ? champion->DefensePower() : champion->DefenseFactor;
    const double economy = values ? champion->EconomyBoost() : champion->EconomyFactor;
    if (attackPowerText) attackPowerText->SetAmount(attack, animated, true, false, "", "", true, true);
    if (defensePowerText) defensePowerText->SetAmount(defense, animated, true, false, "", "", true, true);
    if (economyPowerText) economyPowerText->SetAmount(economy, animated, true, false, "x", "", true, true);
}

// Ownership is tested before stars, so an owned champion is Unlocked whatever its requirement. For
// the others, reaching the requirement exactly is enough: with 50 needed, 50 stars give NotFound
// and 49 give Locked.
void ChampionCardFullUI::StateCheck() {
    if (!champion) return;
    const int id = champion->ID;
    if (GameData::Champions().contains(id)) existState = ExistState::Unlocked;
    else if (GameData::TotalStars() >= champion->StarsNeededForDiscover) existState = ExistState::NotFound;
    else existState = ExistState::Locked;
    // The sum must match the enum's bit layout: evolve without level-up gives 2 + 0,
    // CanRarityEvolve, and both together give 3, CanBoth.
    upgradeState = static_cast<UpgradeState>((ChampionManager::CanEvolveChampion(id) ? 2 : 0) +
                                             (ChampionManager::CanLevelUpChampion(id) ? 1 : 0));
    UpdateByState(existState, upgradeState);
}

// Each case sets the same eight panels, shown or hidden, so a card can move from one state to
// another without leftovers. A panel added to one case needs setting in the other two as well.
void ChampionCardFullUI::UpdateByState(ExistState exist, UpgradeState upgrade) {
    if (!champion) return;
    // This runs again on each refill; without the clearing, one tap would also run the actions
    // added by earlier calls.
    if (mainButton) mainButton->onClick.RemoveAllListeners();
    auto onTap = [this](void (ChampionCardFullUI::*method)()) {
        if (mainButton) mainButton->onClick.AddListener(engine::Bind(this, method));
    };
    switch (exist) {
    case ExistState::Unlocked:
        Show(boostsPanel, true);
        Show(newBadge, champion->New && !addonsHidden);
        for (auto* go :
             {&lockOverlay, &lockedStarsPanel, &levelIconLocked, &namePanelLocked, &topPanelLocked, &topNotFoundText})
            Show(*go, false);
        onTap(&ChampionCardFullUI::OpenUpgrade);
        break;
    case ExistState::NotFound:
        if (rarityBackgroundUI) rarityBackgroundUI->InitLocked();
        Show(boostsPanel, true);
        for (auto* go : {&newBadge, &lockOverlay, &lockedStarsPanel}) Show(*go, false);
        for (auto* go : {&levelIconLocked, &namePanelLocked, &topPanelLocked, &topNotFoundText}) Show(*go, true);
        onTap(&ChampionCardFullUI::ShowNotFound);
        break;
    case ExistState::Locked: {
        if (rarityBackgroundUI) rarityBackgroundUI->InitLocked();
        Show(boostsPanel, true);
        Show(newBadge, false);
        Show(lockOverlay, true);
        const int needed = champion->StarsNeededForDiscover;
        // StateCheck picks Locked only when stars are short, so this test matters for a caller
        // that passes the state directly.
        const bool short_ = GameData::TotalStars() < needed;
        Show(lockedStarsPanel, short_);
        if (short_ && lockedStarsAmount) lockedStarsAmount->text = std::to_string(needed);
        for (auto* go : {&levelIconLocked, &namePanelLocked, &topPanelLocked}) Show(*go, true);
        Show(topNotFoundText, false);
        onTap(&ChampionCardFullUI::ShowStarsNeeded);
        break;
    }
    }

    // The upgrade marks are set apart from the exist state. The icon takes the colour of the
    // rarity the next stage belongs to, which may differ from the card's present one.
    const int bits = static_cast<int>(upgrade);
    const bool evolve = (bits & 2) != 0;
    Show(levelUpArrow, (bits & 1) != 0 && !addonsHidden);
    Show(canEvolvePanel, evolve && !addonsHidden);
    if (evolve && evolveIcon)
        evolveIcon->color = RarityCatalog::GetBaseColorForRarity(
            ChampionCatalog::ConvertEvolveStageToTuple(champion->EvolveStage + 1).rarity);
}

std::string ChampionCardFullUI::WorkplaceWording(const ChampionManager::Workplace& where) {
    if (!where.station) return "";
    switch (*where.station) {
    case StationType::Delivery:
        return DeliveryCatalog::GetDeliveryTypeLocationWording(GameData::CurrentWorldID(), where.dockOrd, true, true,
                                                               true, false);
    case StationType::Carrier: return "CARRIER " + std::to_string(where.dockOrd);
    case StationType::Factory: return "FACTORY " + std::to_string(where.dockOrd);
    case StationType::Export: return "EXPORT";
    }
    return "";
}

// Only the champion's ID is compared with the lineup, so its slot there makes no difference. Both
// marks respect addonsHidden, which keeps them off offer cards even when the assignment event
// fires.
void ChampionCardFullUI::RefreshAssignedPanel() {
    if (!champion) return;
    const ChampionManager::Workplace where = ChampionManager::ChampionAssignedSomewhere(champion->ID);
    if (champAssignedSomewhereText) champAssignedSomewhereText->text = WorkplaceWording(where);
    Show(champAssignedSomewherePanel, where.station && !addonsHidden);
    const auto& lineup = GameData::Battle().AssignedChampions;
    bool inBattle = false;
    for (const auto& [slot, id] : lineup) inBattle = inBattle || id == champion->ID;
    Show(champUsedInBattlePanel, inBattle && !addonsHidden);
}

void ChampionCardFullUI::UpdateForLootbox() {
    if (!champion) return;
    // An inactive card is refilled at once instead of through a coroutine. On an active one, a
    // second call within the delay replaces the first wait, so a burst of calls ends in one
    // refill.
    if (!gameObject()->activeInHierarchy()) return Init(*champion, true, false);
    StopCoroutine(lootboxUpdate_);
    lootboxUpdate_ = StartCoroutine(InitAfter(kLootboxDelay));
}

engine::Routine ChampionCardFullUI::InitAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    // The record is read after the wait, so one set in the meantime is the one shown.
    if (champion) Init(*champion, true, false);
}

void ChampionCardFullUI::UpdateAfterEvolve() {
    if (champion) Init(*champion, true, false);
}

void ChampionCardFullUI::UpdateAfterLevelUp() {
    if (champion) Init(*champion, true, false);
}

void ChampionCardFullUI::HighlightCardBar() {
    if (!champion || !cardBarScalePanel || !gameObject()->activeInHierarchy()) return;
    StopCoroutine(highlightCardBarTimedInstance);
    highlightCardBarTimedInstance = StartCoroutine(Highlight());
}

// Time is added after each frame's wait, so the pulse lasts equally long at any frame rate.
// Halfway up, at 0.125 s, the scale is 1.175 by 1.3. The last step of a loop rarely lands on its
// end value, hence the exact scale set after both loops.
engine::Routine ChampionCardFullUI::Highlight() {
    float t = 0.0f;
    while (t < kHighlightUpTime) {
        ScaleTo(cardBarScalePanel, engine::Vec3::Lerp(kOne, kHighlightScale, t / kHighlightUpTime));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    ScaleTo(cardBarScalePanel, kHighlightScale);
    t = 0.0f;
    while (t < kHighlightDownTime) {
        ScaleTo(cardBarScalePanel, engine::Vec3::Lerp(kHighlightScale, kOne, t / kHighlightDownTime));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    ScaleTo(cardBarScalePanel, kOne);
}

void ChampionCardFullUI::ActivateClickFunction() {
    if (mainButton) mainButton->SetEnabled(true);
}

// The flag does the lasting work: UpdateByState and RefreshAssignedPanel consult it, so a later
// Init does not bring the marks back. The rarity badges need no flag, because their object is
// switched off and no code here switches it on again.
void ChampionCardFullUI::HideAddons() {
    if (rarityBadgeUI) rarityBadgeUI->gameObject()->SetActive(false);
    for (auto* go : {&canEvolvePanel, &levelUpArrow, &newBadge, &champAssignedSomewherePanel, &champUsedInBattlePanel})
        Show(*go, false);
    addonsHidden = true;
}

// Events are missed while the card is disabled, so values and marks are brought up to date before
// listening again. The cast picks the overload without arguments, and OnDisable has to name the
// same one to remove it.
void ChampionCardFullUI::OnEnable() {
    RefreshPowerTexts(false);
    RefreshAssignedPanel();
    ChampionManager::OnChampionValueDisplayChangedEvent.Add(this, static_cast<void (ChampionCardFullUI::*)()>(
                                                                      &ChampionCardFullUI::RefreshPowerTexts));
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this, &ChampionCardFullUI::RefreshAssignedPanel);
}

void ChampionCardFullUI::OnDisable() {
    ChampionManager::OnChampionValueDisplayChangedEvent.Remove(this, static_cast<void (ChampionCardFullUI::*)()>(
                                                                         &ChampionCardFullUI::RefreshPowerTexts));
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this, &ChampionCardFullUI::RefreshAssignedPanel);
}

void ChampionCardFullUI::OpenUpgrade() {
    if (!champion || !ChampionUpgradeWindow::instance) return;
    // The card's copy may be older than the collection, so the window gets the current owned
    // record and the copy serves only a champion not found there.
    const auto& owned = GameData::Champions();
    const auto it = owned.find(champion->ID);
    ChampionUpgradeWindow::instance->Open(it != owned.end() ? it->second : *champion);
}

void ChampionCardFullUI::ShowNotFound() {
    if (PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::ChampionNotFound);
}

void ChampionCardFullUI::ShowStarsNeeded() {
    if (champion && PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->InitStars(champion->StarsNeededForDiscover);
}

} // namespace vellora
