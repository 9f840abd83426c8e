#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

namespace engine {
class Text;
} // namespace engine
class MonumentCanvasUI;
class MonumentModel;

// One monument tile of a world's row in the islands window: the small
// portrait at the monument's stage and, below it, "- Locked -" while the
// stars are short, the stages built out of all ("2 / 4"), a check mark at
// the last stage, or while building the time left ("DONE" with the done
// mark once due, "In Progress" offline), refreshed on every local tick.
class MonumentWorldSwitchUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> monumentPanel;
    engine::Ref<engine::GameObject> timeLeftPanel;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> doneMark;
    engine::Ref<MonumentCanvasUI> monumentPortrait;

    // The monument, by (world, ordinal): a server override may replace the record.
    int worldID = 0;
    int monumentOrd = 0;
    MonumentModel* monument() const;

    void Init(const MonumentModel& monument);
    void UpdateTimeText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateMonumentPortrait();
    // Small capitals for states, the normal style for numbers and times.
    void SetText(const char* text, bool smallCaps);
    void SetText(const std::string& text, bool smallCaps);
    float normalFontSize_ = 0.0f;
};

} // namespace vellora
