#pragma once
#include <string>

#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// What a box may hold.
// Its content comes with the window; until then it opens its frame for the box.
class BoxPreviewWindow : public WindowBase, public engine::SingleInstance<BoxPreviewWindow> {
public:
    using WindowBase::Open;
    // The box to preview; openForQuest when a quest's reward is shown.
    void Open(const std::string& boxID, bool openForQuest) {
        previewedBox = boxID;
        forQuest = openForQuest;
        WindowBase::Open();
    }

    std::string previewedBox;
    bool forQuest = false;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
