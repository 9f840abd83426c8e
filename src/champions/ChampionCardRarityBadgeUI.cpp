/*
 * Builds a card's rarity badges afresh on each call: it cancels badges still waiting, empties the
 * container, then creates one image per slot of the sub-stage. Animated badges each run their own
 * coroutine, whose handles stay in pending_ until the next call.
 */
#include "champions/ChampionCardRarityBadgeUI.h"

#include <span>

#include "champions/ChampionCatalog.h"
#include "champions/RarityCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellora {
namespace {

using Slot = ChampionCardRarityBadgeUI::Slot;

// Bottom and top are fractions of the container's height, the delay is in seconds. Neighbouring
// slots overlap: with two badges the lower ends at 0.6 while the upper starts at 0.43.
constexpr Slot kOne[] = {{0.3f, 0.75f, 0.4f}};
constexpr Slot kTwo[] = {{0.15f, 0.6f, 0.3f}, {0.43f, 0.88f, 0.55f}};
constexpr Slot kThree[] = {{0.0f, 0.45f, 0.2f}, {0.28f, 0.73f, 0.45f}, {0.56f, 1.01f, 0.7f}};

std::span<const Slot> SlotsFor(int subStage) {
    switch (subStage) {
    case 1: return kOne;
    case 2: return kTwo;
    case 3: return kThree;
    // A sub-stage outside 1 to 3 yields no slots, so the container stays empty.
    default: return {};
    }
}

} // namespace

void ChampionCardRarityBadgeUI::Init(int evolveStage, bool animated) {
    const RarityStage stage = ChampionCatalog::ConvertEvolveStageToTuple(evolveStage);
    Init(stage.rarity, stage.subStage, animated);
}

void ChampionCardRarityBadgeUI::Init(Rarity rarity, int subStage, bool animated) {
    if (!container) return;
    // Badges still waiting from an earlier call would land among the new ones.
    for (engine::RoutineHandle h : pending_) StopCoroutine(h);
    pending_.clear();
    container->DestroyChildren();
    // A hidden card cannot wait: it shows its badges at once.
    const bool wait = animated && gameObject()->activeInHierarchy();
    for (const Slot& slot : SlotsFor(subStage)) {
        if (wait) pending_.push_back(StartCoroutine(PlaceAfter(rarity, slot)));
        else Place(rarity, slot);
    }
}

void ChampionCardRarityBadgeUI::Place(Rarity rarity, Slot slot) {
    // Tested again because a delayed badge arrives long after Init made its own check.
    if (!container) return;
    engine::RectTransform* rt = engine::RectTransform::For(engine::GameObject::Create("Badge", container->transform()));
    // With zero offsets the anchors alone fix the size, so the badge follows the container when
    // that is resized.
    rt->SetAnchors({0, slot.yMin}, {1, slot.yMax});
    rt->SetOffsets({0, 0}, {0, 0});
    rt->transform()->SetLocalScale({1, 1, 1});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = RarityCatalog::GetCardRarityBadge(rarity);
    // The badge picture is pale: it takes the rarity's colour here.
    image->color = RarityCatalog::GetBaseColorForRarity(rarity);
    image->preserveAspect = true;
    image->raycastTarget = false;
}

engine::Routine ChampionCardRarityBadgeUI::PlaceAfter(Rarity rarity, Slot slot) {
    co_await engine::WaitSeconds{slot.delay};
    Place(rarity, slot);
}

} // namespace vellora
