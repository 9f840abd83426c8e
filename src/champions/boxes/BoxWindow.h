#pragma once
#include <string>
#include <vector>

#include "champions/boxes/BoxCatalog.h"
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class BoxAnimationUI;
class ItemCardUI;

// The box window: shows BoxManager::CurrentBoxContent's chest, opens it on a
// tap, presents one element per tap (granting it as it shows) and ends with
// all elements as cards; a last tap closes it and plays the held flights.
// The progress locks read whether it is open (IsOpen).
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class BoxWindow : public WindowBase, public engine::SingleInstance<BoxWindow> {
public:
    enum class State { Intro = 0, Presentation = 1, Summary = 2 };

    static constexpr float kTapLockS = 0.4f;
    static constexpr float kHintS = 3.0f;
    static constexpr float kOpeningS = 1.0f;
    static constexpr float kCardScaleS = 0.1f;

    engine::Ref<engine::Button> backgroundButton;
    engine::Ref<engine::GameObject> tapToContinue;
    engine::Ref<engine::Text> tapToContinueText;
    engine::Ref<engine::GameObject> introPanel;
    engine::Ref<engine::GameObject> contentPanel;
    engine::Ref<engine::GameObject> smallBoxPanel;
    std::vector<engine::Ref<engine::Image>> smallBoxIcon;
    engine::Ref<engine::Text> cardAmountText;
    engine::Ref<BoxAnimationUI> boxAnimation;
    // Templates of the result cards and of the presented element.
    std::string cardTemplate;
    std::string presentationTemplate;

    void Open() override;
    void NextClick();
    // Held until the window closes (badge flights to the footer).
    void AddAnimationToExecutionStack(engine::Action<> action);

    State currentState() const { return currentState_; }
    int itemCount() const { return itemCount_; }

    // The layout of summary card p (from 1): three columns, rows from the top.
    static void CardAnchors(int position, engine::Vec2& min, engine::Vec2& max);

protected:
    void Awake() override { ClaimInstance(false, false); }
    // The elements not shown yet are granted before the game is saved, so
    // a paid box is never lost; the presentation goes on without granting
    // them again.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Pause();
    void ActionForState();
    void SetBoxSprites();
    void SetInteractable(bool interactable);
    void ClearContent();
    void Grant(int index);
    void GrantRemaining();

    engine::Routine Unlock(float delay);
    engine::Routine ShowHint(float delay);
    engine::Routine Opening();
    engine::Routine PlaceCard(engine::Ref<ItemCardUI> card, int position);

    State currentState_ = State::Intro;
    int itemCount_ = 0;
    int iterator_ = -1;
    // Elements [0, granted_) are in the inventory.
    int granted_ = 0;
    std::vector<BoxCatalog::LootReturnElement> elements_;
    std::string boxID_;
    std::vector<engine::Action<>> animationsAfterClose_;
    engine::RoutineHandle previousTap_;
    engine::RoutineHandle unlock_;
};

} // namespace vellora
