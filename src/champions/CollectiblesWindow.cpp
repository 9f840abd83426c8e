#include "champions/CollectiblesWindow.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vellora {
namespace {

int LiveCards(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return 0;
    int live = 0;
    for (engine::Transform* child : panel->transform()->children())
        if (child->gameObject()->IsAlive()) ++live;
    return live;
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The top edge of a header, in world units (y up).
float WorldY(const engine::Ref<engine::GameObject>& go) {
    engine::Vec3 corners[4];
    engine::RectTransform::For(go.get())->GetWorldCorners(corners);
    return corners[1].y;
}

// The height a grid's rows take, for the list to stack it.
float GridHeight(engine::GameObject* panel) {
    auto* grid = panel->GetComponent<engine::GridLayoutGroup>();
    auto* rt = engine::RectTransform::For(panel);
    if (!grid) return rt->sizeDelta().y;
    const int cards = LiveCards(panel);
    const float width = rt->rect().width - static_cast<float>(grid->padding.left + grid->padding.right);
    int columns = grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount
                      ? grid->constraintCount
                      : static_cast<int>((width + grid->spacing.x) / (grid->cellSize.x + grid->spacing.x));
    columns = std::max(columns, 1);
    const int rows = (cards + columns - 1) / columns;
    return static_cast<float>(rows) * grid->cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y +
           static_cast<float>(grid->padding.top + grid->padding.bottom);
}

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
        cardCounts_[i] = cards;
        if (*panels[i]) (*panels[i])->SetActive(cards > 0);
        if (*spacers[i]) (*spacers[i])->SetActive(cards > 0);
    }
    LayOutList();
    ScrollSpacerRefresh();
}

void CollectiblesWindow::ScrollSpacerRefresh() {
    if (!staticSpacer) return;
    const float top = WorldY(staticSpacer);
    const char* section = nullptr;
    if (Shown(lockedSpacer) && WorldY(lockedSpacer) >= top - 1.0f) section = "LOCKED";
    else if (Shown(notFoundSpacer) && WorldY(notFoundSpacer) >= top - 1.0f) section = "NOT FOUND";
    else if (Shown(unlockedSpacer) && WorldY(unlockedSpacer) >= top) section = "UNLOCKED";
    staticSpacer->SetActive(section != nullptr);
    if (section && staticSpacerText) staticSpacerText->text = section;
}

void CollectiblesWindow::LayOutList() {
    if (!scrollContent) return;
    float cursor = 0.0f;
    for (engine::Transform* child : scrollContent->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->IsAlive() || !go->activeSelf()) continue;
        auto* rt = engine::RectTransform::For(go);
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        const float height = GridHeight(go);
        rt->SetSizeDelta({rt->sizeDelta().x, height});
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -cursor});
        cursor += height;
    }
    scrollContent->SetSizeDelta({scrollContent->sizeDelta().x, cursor});
}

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
