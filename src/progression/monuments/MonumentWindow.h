#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/ConfirmWindow.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class LoadingBarFillHelper;
class MonumentCanvasUI;
class MonumentModel;

// A monument's window: the stage bar with its box markers, the portrait at
// the current stage, the build time or the time left, and the build, ad and
// gem commands, or the offline notice. While open it claims a due stage on
// every local tick.
//
//   MonumentWindow::instance->Open(1); // the current world's first monument
class MonumentWindow : public WindowBase, public engine::SingleInstance<MonumentWindow> {
public:
    engine::Ref<engine::Text> windowTitleText;
    engine::Ref<engine::Text> monumentNameText;
    engine::Ref<engine::Text> mainImageTitleText;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::GameObject> stagePrefabParentPanel;
    // Template name of one stage marker.
    std::string monumentWindowStageElementPrefab;
    engine::Ref<LoadingBarFillHelper> stageLoadingBar;
    engine::Ref<MonumentCanvasUI> monumentPortrait;
    engine::Ref<engine::GameObject> monumentPanel;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Button> buildButton;
    engine::Ref<engine::Button> buildMaxButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> adLoadingButton;
    engine::Ref<engine::Button> adUsedUpButton;
    engine::Ref<engine::Button> gemButton;
    engine::Ref<engine::Text> buildCostText;
    engine::Ref<engine::Text> adReduceTimeText;
    engine::Ref<engine::Text> gemCostText;
    engine::Ref<engine::GameObject> buildButtonPanel;
    engine::Ref<engine::GameObject> adButtonPanel;
    engine::Ref<engine::GameObject> gemButtonPanel;
    engine::Ref<engine::GameObject> offlinePanel;
    engine::Ref<engine::Text> offlineText;

    // The monument shown, by (world, ordinal): a server override may replace the record.
    int worldID = 0;
    int monumentOrd = 0;
    bool wasInProgress = false;
    bool wasOnline = false;

    // The window opens only with a monument.
    void Open() override {}
    void Open(const MonumentModel& monument);
    // The current world's monument of that ordinal; nothing when absent.
    void Open(int monumentOrd);
    void Close() override;

    // The record shown, or null.
    MonumentModel* monument() const;

    void UpdateTimedElements();
    void UpdateStaticElements();
    void UpdateBuildButton();
    void UpdateAdButton();
    void UpdateGemButton();
    void UpdateBar();
    void InitBar();
    void UpdateMonumentPortrait();
    // The gem dialog as it stands now.
    ConfirmWindow::Config GemConfirmConfig() const;

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdLoaded() { UpdateAdButton(); }
};

} // namespace vellora
