/*
 * Keeps the collection's headers, panels and badge counters in step with the cards the panels
 * hold. Each frame the card counts are compared with the last ones seen, and a difference shows or
 * hides the sections and lays the list out again. The sticky header is worked out anew after such
 * a layout and whenever the list has scrolled, so code that moves cards needs no call into this
 * window.
 */
#include "champions/CollectiblesWindow.h"

#include <string>

#include "core/GameData.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/StackedListLayout.h"

namespace vellora {
namespace {

int LiveCards(const engine::Ref<engine::GameObject>& panel) { return StackedListLayout::LiveChildren(panel.get()); }

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

float WorldY(const engine::Ref<engine::GameObject>& go) { return StackedListLayout::TopEdgeY(go.get()); }

} // namespace

void CollectiblesWindow::Open() {
    UpdateBadges();
    OpenFullScreenFromBottomAnimated();
    CheckPanelActivation();
}

void CollectiblesWindow::Close() { CloseFullScreenFromBottomAnimated(); }

void CollectiblesWindow::UpdateBadges() {
    const auto& badges = GameData::RarityBadges();
    auto write = [&badges](const engine::Ref<engine::Text>& label, Rarity rarity) {
        // A rarity without an entry shows 0, and find does not add one to the player's badges.
        const auto it = badges.find(rarity);
        if (label) label->text = std::to_string(it != badges.end() ? it->second : 0);
    };
    write(commonBadgeAmountText, Rarity::Common);
    write(greatBadgeAmountText, Rarity::Great);
    write(rareBadgeAmountText, Rarity::Rare);
    write(epicBadgeAmountText, Rarity::Epic);
    write(legendaryBadgeAmountText, Rarity::Legendary);
}

void CollectiblesWindow::PanelReset() {
    for (engine::GameObject* panel : {unlockedContentPanel.get(), notFoundContentPanel.get(), lockedContentPanel.get()})
        if (panel) panel->DestroyChildren();
}

void CollectiblesWindow::CheckPanelActivation() {
    const std::array<engine::Ref<engine::GameObject>*, 3> panels{&unlockedContentPanel, &notFoundContentPanel,
                                                                 &lockedContentPanel};
    const std::array<engine::Ref<engine::GameObject>*, 3> spacers{&unlockedSpacer, &notFoundSpacer, &lockedSpacer};
    for (size_t i = 0; i < panels.size(); ++i) {
        const int cards = LiveCards(*panels[i]);
        // Remembered for LateUpdate, which comes back here only when a count differs. The starting
        // value of -1 matches no real number of cards.
        cardCounts_[i] = cards;
        if (*panels[i]) (*panels[i])->SetActive(cards > 0);
        if (*spacers[i]) (*spacers[i])->SetActive(cards > 0);
    }
    LayOutList();
    // After the layout, because it compares header positions that the layout may just have moved.
    ScrollSpacerRefresh();
}

void CollectiblesWindow::ScrollSpacerRefresh() {
    if (!staticSpacer) return;
    const float top = WorldY(staticSpacer);
    const char* section = nullptr;
    // Tested from the lowest section up, since once a lower header has reached the top the ones
    // above it have too. With the sticky header at 800, a locked header at 799.5 already counts
    // (at least 799), while the unlocked one needs the full 800.
    if (Shown(lockedSpacer) && WorldY(lockedSpacer) >= top - 1.0f) section = "LOCKED";
    else if (Shown(notFoundSpacer) && WorldY(notFoundSpacer) >= top - 1.0f) section = "NOT FOUND";
    else if (Shown(unlockedSpacer) && WorldY(unlockedSpacer) >= top) section = "UNLOCKED";
    staticSpacer->SetActive(section != nullptr);
    if (section && staticSpacerText) staticSpacerText->text = section;
}

void CollectiblesWindow::LayOutList() { StackedListLayout::LayOut(scrollContent.get()); }

void CollectiblesWindow::LateUpdate() {
    const std::array<int, 3> counts{LiveCards(unlockedContentPanel), LiveCards(notFoundContentPanel),
                                    LiveCards(lockedContentPanel)};
    if (counts != cardCounts_) CheckPanelActivation();
    if (scrollContent) {
        const float y = scrollContent->anchoredPosition().y;
        if (y != scrolledTo_) {
            scrolledTo_ = y;
            ScrollSpacerRefresh();
        }
    }
}

} // namespace vellora
