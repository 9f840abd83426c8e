#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/layout/DisplayType.h"

namespace vellora {
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class WindowBase;

// The quest bar at the top of the island: one card per active quest of the
// current world, in up to three slots, rebuilt when quests come and go. It
// hides while the battle window is open.
class QuestUI : public engine::Component {
public:
    // The last bar that woke.
    static inline engine::Ref<QuestUI> instance;

    // Moved down on notched screens.
    engine::Ref<engine::RectTransform> contentContainer;
    // The cards' parent.
    engine::Ref<engine::RectTransform> questsParentPanel;
    std::string cardTemplate;
    // Kept hidden.
    engine::Ref<engine::GameObject> starUpButton;
    // Editor preview only.
    DisplayType testDisplayType = DisplayType::none;
    float testDeltaY = 0.0f;

    // Single precision, as the slots were measured.
    static constexpr float kCardWidth = 0.315f;
    static constexpr float kTwoCardMargin = 0.37f / 3.0f;

    // Keeps one card per active quest, drops the others, adds the missing
    // ones after the remaining cards, and places them.
    void UpdateUI();
    void SetDisplayType(DisplayType displayType, float deltaY, bool editor);
    void DeactivateAllRewardPreviewSliders();

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(WindowBase* window);
    void OnWindowClosed(WindowBase* window);
    void PositionCards(int questCount);
};

} // namespace vellora
