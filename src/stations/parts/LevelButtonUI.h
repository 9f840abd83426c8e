#pragma once
#include <optional>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "production/StationType.h"

namespace vellora {
namespace engine {
class Animator;
class SpriteRenderer;
class TextMesh;
} // namespace engine

// The level badge above a station: its level, an arrow when levels can be
// bought (small for one, large for several), the expand and automate
// markers, up to three progress arcs that the station handlers fill while
// their timers run, and a purple look while a bottleneck boost of the
// station's kind runs. A tap on its button calls back into the station view.
//
//   badge->Init(engine::Bind(this, &FactoryUI::OnBuildingClick), StationType::Factory, level,
//               canSingle, canMax, 1, canExpand, false, true);
//   badge->SetRadialFiller1(progress);   // every frame, by the handler
//
// Its template is built by content/PrefabParts.cpp.
class LevelButtonUI : public engine::Component {
public:
    enum class PossibleUpgrade { none = 0, small = 1, large = 2 };
    enum class BoostViewType { none = 0, not_boosted = 1, boosted = 2, boosted_betterGraphics = 3 };

    // Scene values; each may be absent.
    engine::Ref<engine::GameObject> globalContainer;
    engine::Ref<engine::SpriteRenderer> buttonSprite;
    engine::Ref<engine::GameObject> buttonOutline;
    engine::Ref<engine::GameObject> upgradeArrowSmall;
    engine::Ref<engine::GameObject> upgradeArrowLarge;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::GameObject> radialFillObject1;
    engine::Ref<engine::SpriteRenderer> radialFiller1;
    engine::Ref<engine::GameObject> radialFillObject2;
    engine::Ref<engine::SpriteRenderer> radialFiller2;
    engine::Ref<engine::GameObject> radialFillObject3;
    engine::Ref<engine::SpriteRenderer> radialFiller3;
    engine::Ref<engine::GameObject> expandObject;
    engine::Ref<engine::GameObject> automateObject;
    engine::Ref<engine::Animator> automatedAnimator;

    engine::Action<> onClick;
    PossibleUpgrade possibleUpgrade = PossibleUpgrade::none;
    // The station whose bottleneck boost colours the badge; none keeps the
    // scene's look.
    std::optional<StationType> station;
    bool isActive = true;
    BoostViewType boostViewType = BoostViewType::none;

    // The progress of each arc, clamped to 0..1 (not a number counts as 0).
    float fill1 = 0.0f;
    float fill2 = 0.0f;
    float fill3 = 0.0f;

    void Init(engine::Action<> onClick, StationType station, int level, bool canLevelUpSingle, bool canLevelUpMax,
              int amountFiller, bool canExpand, bool canPurchase, bool isAutomated);
    // Without a station: no boost look.
    void Init(engine::Action<> onClick, int level, PossibleUpgrade possibleUpgrade, int amountFiller, bool canExpand,
              bool isAutomated, bool canPurchase);

    void UpdateContent(int level, PossibleUpgrade possibleUpgrade, bool canExpand, bool isAutomated, bool canPurchase);
    void UpdateContent(int level, bool canLevelUpSingle, bool canLevelUpMax, bool canExpand, bool isAutomated,
                       bool canPurchase);
    // While the automate marker shows: it bobs when a manager can be bought
    // (and the game has shown what automation is).
    void CanPurchaseAutomation(bool canPurchase);
    // Arc 1 above 0, arc 3 above 1, arc 2 above 2.
    void SetAmountFiller(int amountFiller);

    void SetRadialFiller1(float val) { SetArc(fill1, radialFiller1.get(), val); }
    void SetRadialFiller2(float val) { SetArc(fill2, radialFiller2.get(), val); }
    void SetRadialFiller3(float val) { SetArc(fill3, radialFiller3.get(), val); }

    // The arc's angle left open for a progress: 360 with none, 0 when full.
    static float ArcAngle(float fill) { return 360.0f - fill * 360.0f; }
    // The same for the progress an arc was last given (1 to 3; else 360).
    float ArcAngleOf(int arc) const;

    // Shows or hides the badge and switches its tap area; the state it is in
    // already changes nothing.
    virtual void SetActive(bool active);
    // The tap: calls onClick, or logs that none is set.
    void OnButtonClick();

    // The boost look of `station`; nothing without one.
    void UpdateAdBoostVisuals();

    static PossibleUpgrade UpgradeFor(bool canLevelUpSingle, bool canLevelUpMax) {
        return canLevelUpMax      ? PossibleUpgrade::large
               : canLevelUpSingle ? PossibleUpgrade::small
                                  : PossibleUpgrade::none;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void SetArc(float& fill, engine::SpriteRenderer* renderer, float val);
    bool subscribed_ = false;
};

} // namespace vellora
