/*
 * Fills a card from a companion record: it picks the panel, writes the texts, sets the bar and
 * chooses the background. Init keeps its own copy of the record, which UpdateForLootbox later uses
 * to find the owned one and draw the card again. Panels, texts and images are optional, so one
 * component serves templates that carry only some of them.
 */
#include "champions/companions/CompanionSpellCardUI.h"

#include "champions/companions/CompanionCatalog.h"
#include "champions/companions/SpellModel.h"
#include "core/GameData.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/text/Text.h"
#include "engine/time/DelayedCall.h"
#include "engine/ui/Image.h"

namespace vellora {

std::string CompanionSpellCardUI::RarityName(Rarity value) {
    switch (value) {
    case Rarity::Common: return "Common";
    case Rarity::Great: return "Great";
    case Rarity::Rare: return "Rare";
    case Rarity::Epic: return "Epic";
    case Rarity::Legendary: return "Legendary";
    }
    // A value outside the five names prints as its number, so a model without a catalog row reads
    // "0".
    return std::to_string(static_cast<int>(value));
}

void CompanionSpellCardUI::Init(const CompanionModel& model, State state, bool animated) {
    companion = model;
    // Resolved before the panels are set, because SetLockedState ignores none and would leave the
    // previous panel showing.
    if (state == State::none) state = GameData::Companions().count(model.ID) ? State::unlocked : State::locked;
    SetLockedState(state);
    SetContent(model.Level, model.NextLevelAmount(), model.Name.value_or(""), RarityName(model.Rarity), animated);
    // The locked art follows level 0, not the state, so a companion shown as locked at level 1
    // still gets its rarity's background.
    SetBackground(model.Rarity, model.Level == 0);
}

void CompanionSpellCardUI::Init(const SpellModel&, State state, bool) { SetLockedState(state); }

void CompanionSpellCardUI::SetLockedState(State state) {
    if (state == State::none) return;
    if (LockedPanel) LockedPanel->SetActive(state == State::locked);
    if (UnlockedPanel) UnlockedPanel->SetActive(state == State::unlocked);
    if (SimplePanel) SimplePanel->SetActive(state == State::simple);
}

void CompanionSpellCardUI::SetContent(int currentLevel, int nextMajorLevel, const std::string& companionName,
                                      const std::string& rarityName, bool animated) {
    for (const auto& t : name)
        if (t) t->text = companionName;
    for (const auto& t : level)
        if (t) t->text = std::to_string(currentLevel);
    for (const auto& t : rarity)
        if (t) t->text = rarityName;
    for (const auto& t : fillerTitle)
        if (t) t->text = std::to_string(currentLevel) + "/" + std::to_string(nextMajorLevel);
    // A next value of zero or less would break the division, so the bar counts as full.
    const float fill =
        nextMajorLevel > 0 ? static_cast<float>(currentLevel) / static_cast<float>(nextMajorLevel) : 1.0f;
    if (fillableBar) {
        if (animated) fillableBar->FillBarAnimated(fill, 0.2f, false);
        else fillableBar->FillBarInstant(fill);
    }
    const bool below = currentLevel < nextMajorLevel;
    if (fillerFull) fillerFull->SetActive(below);
    if (upgradeArrow) upgradeArrow->SetActive(below);
}

void CompanionSpellCardUI::SetBackground(Rarity cardRarity, bool locked) {
    const auto [bg, lb] = CompanionCatalog::GetCardSprites(cardRarity, locked);
    if (background) background->sprite = bg;
    if (label) label->sprite = lb;
}

void CompanionSpellCardUI::UpdateForLootbox() {
    if (!companion) return;
    StartCoroutine(engine::CallAfterSeconds(0.08f, engine::Bind(this, [this] {
                                                // Checked again because the companion may have been
                                                // cleared during the delay.
                                                if (!companion) return;
                                                // The record as the box left it.
                                                const auto owned = GameData::Companions().find(companion->ID);
                                                // Looked up by ID at this moment, since the stored
                                                // copy dates from the last Init and lacks the new
                                                // cards. If the player does not own the companion,
                                                // that copy is drawn again. Passing none lets Init
                                                // work out the state afresh, so a companion the box
                                                // has just unlocked moves from the locked to the
                                                // unlocked panel.
                                                Init(owned != GameData::Companions().end() ? owned->second
                                                                                           : CompanionModel(*companion),
                                                     State::none, true);
                                            })));
}

} // namespace vellora
