#pragma once
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class RectTransform;
class Text;
} // namespace engine

// The champion collection: three panels of collection cards under their
// section headers (owned, findable, more stars needed), a sticky header that
// names the section the list is scrolled into, and the player's five badge
// counters. The champion manager builds the cards and moves them between
// the panels.
class CollectiblesWindow : public WindowBase, public engine::SingleInstance<CollectiblesWindow> {
public:
    engine::Ref<engine::GameObject> unlockedContentPanel;
    engine::Ref<engine::GameObject> notFoundContentPanel;
    engine::Ref<engine::GameObject> lockedContentPanel;
    engine::Ref<engine::Text> commonBadgeAmountText;
    engine::Ref<engine::Text> greatBadgeAmountText;
    engine::Ref<engine::Text> rareBadgeAmountText;
    engine::Ref<engine::Text> epicBadgeAmountText;
    engine::Ref<engine::Text> legendaryBadgeAmountText;
    engine::Ref<engine::GameObject> staticSpacer;
    engine::Ref<engine::GameObject> unlockedSpacer;
    engine::Ref<engine::GameObject> notFoundSpacer;
    engine::Ref<engine::GameObject> lockedSpacer;
    engine::Ref<engine::Text> staticSpacerText;
    std::string championCardPrefab;
    // The scrolled list that holds the headers and panels, top to bottom.
    engine::Ref<engine::RectTransform> scrollContent;

    // Slides in from the bottom and out again.
    void Open() override;
    void Close() override;

    // The player's badge count of each rarity.
    void UpdateBadges();
    // Destroys every card of the three panels.
    void PanelReset();
    // Each panel and its header shown only with cards in it; the list laid
    // out again.
    void CheckPanelActivation();
    // The sticky header names the lowest section whose header has scrolled
    // up to it.
    void ScrollSpacerRefresh();

protected:
    void Awake() override { ClaimInstance(false, false); }
    void LateUpdate() override;

private:
    void LayOutList();

    std::array<int, 3> cardCounts_{-1, -1, -1};
    float scrolledTo_ = 0.0f;
};

} // namespace vellora
