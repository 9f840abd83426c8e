#pragma once
#include <vector>

#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "stations/parts/BoxUI.h"

namespace vellora {
namespace engine {
class Sprite;
}

// A station's goods pile: a fixed set of boxes of which the first ones are
// lit, and up to two amount labels (goods and their coin value) with icons.
// A fill rate of 0..1 lights boxes 0 .. rate x (boxes - 1), at once or one by
// one over a given time; a full pile lights all but the last box.
//
//   pile->SetVisualType(PileUI::VisualType::OnlyStorage, true);
//   pile->SetBoxSprites(SpriteLoader::GetSpriteByName("box_banana_front", false));
//   pile->UpdateSortingLayer();
//   pile->SetFillRateStorage(goods / (4.0 * load), goods, 2.0f, nullptr);   // over 2 s
//
// Its template is built by content/PrefabParts.cpp.
class PileUI : public engine::Component {
public:
    enum class VisualType { none = 0, NoText = 1, OnlyStorage = 2, OnlyCurrency = 3, StorageAndCurrency = 4 };

    // Scene values; any label or icon may be absent.
    engine::Ref<engine::GameObject> mainContainer;
    std::vector<engine::Ref<BoxUI>> boxes; // in lighting order
    // Each carries a RisingNumbers or a world (or canvas) text label.
    engine::Ref<engine::GameObject> storageText;
    engine::Ref<engine::GameObject> storageIcon;
    engine::Ref<engine::GameObject> currencyText;
    engine::Ref<engine::GameObject> currencyIcon;
    bool useCurve = false;
    engine::AnimationCurve activationCurve; // fill rate to share of the boxes

    VisualType currentVisualType = VisualType::none;
    int currentFillAmount = 0;
    bool init = false;

    // Which labels and icons show; the same type again changes nothing, even
    // with other icons. A value that names no layout changes nothing.
    void SetVisualType(VisualType visualType, bool showIcons);

    // Amounts are written before the fill; `timeToComplete` 0 is at once, and
    // `additionalBoxSprite` (may be null) goes to boxes lit by an immediate change.
    void SetFillRate(float newfillRate, double storageAmount, double currencyAmount, float timeToComplete,
                     const engine::Sprite* additionalBoxSprite);
    void SetFillRateStorage(float newfillRate, double storageAmount, float timeToComplete,
                            const engine::Sprite* additionalBoxSprite);
    void SetFillRateCurrency(float newfillRate, double currencyAmount, float timeToComplete,
                             const engine::Sprite* additionalBoxSprite);
    void SetFillRate(float newFillRate, float timeToComplete, const engine::Sprite* additionalBoxSprite);

    // Every box that sprite; null changes nothing.
    void SetBoxSprites(const engine::Sprite* sprite);
    // Every box one drawn at random from the list; an empty list changes nothing.
    void SetBoxSprites(const std::vector<const engine::Sprite*>& sprites);

    // Sorts the pile from where it stands now (its InitialLayerHelper).
    void UpdateSortingLayer();
    // Shows or hides the whole pile.
    void SetActive(bool active);

    // The boxes lit for a rate in 0..1: rate x (boxes - 1), through the curve
    // when useCurve, truncated.
    int GetFillAmount(float rate) const;

    bool filling() const { return IsRunning(fill_); }

private:
    void WriteAmount(engine::GameObject* label, double amount) const;
    // Lights boxes below t and darkens the rest at once.
    void SetBoxesAtOnce(int t, const engine::Sprite* additionalBoxSprite, bool fromTop);
    engine::Routine FillSequence(float d, int o, int t);

    engine::RoutineHandle fill_;
};

} // namespace vellora
