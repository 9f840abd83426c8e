#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

// The star-up bar under the quest cards: one segment per quest the cycle
// needs, filled yellow for the claimed quests and green for the claimed and
// finished ones. A tap previews the star-up box and says how many quests
// are left. Hidden at the last star, which has no star-up.
class QuestProgressBarUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainContent;
    engine::Ref<engine::RectTransform> seperatorPanel;
    engine::Ref<engine::Button> barOnClick;
    engine::Ref<engine::RectTransform> fillerYellowCut;
    engine::Ref<engine::RectTransform> fillerGreenCut;
    engine::Ref<engine::RectTransform> fillerGreenFull;

    static constexpr float kSeparatorWidth = 4.0f;

    // The side margin of the bar for a cycle of n quests.
    static float Margin(int questsToStarUp);

    // Width, separators and fills for the current cycle, and the tap.
    void BuildInitialUI();
    void UpdateUI();

    // What the tap says, as of the last build.
    int questsLeft() const { return questsLeft_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowQuestsLeft();
    static void SetLength(engine::RectTransform* fill, float length);

    int questsLeft_ = 0;
    bool started_ = false;
};

} // namespace vellora
