#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"

namespace vellora {

namespace engine {
class Camera;
class Text;
} // namespace engine

// The loading screen, from launch until the first world is loaded: every
// frame the shown percentage moves towards the start-up's target by
// speed × frame time of the gap (all of it at most), and the label shows it
// rounded up. 0.4 s after the first OnLoadingDoneEvent it hides for good;
// hidden, it no longer hears the event, so later world switches leave it
// alone. It also holds the privacy consent dialog, which the ad wrapper
// opens on Android while no answer is stored.
// A persistent single instance of the first scene.
class LoadingScreenUI : public engine::Component, public engine::SingleInstance<LoadingScreenUI> {
public:
    engine::Ref<engine::Camera> loadingScreenCamera;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> GDPRDialog;
    float speed = 6.0f;

    // Seconds from the end of loading until the screen hides.
    static constexpr float HideDelay = 0.4f;

    // The label of a shown percentage: rounded up, held to 0..100, " %".
    static std::string ProgressLabel(float shown);
    // The pages the consent dialog links to (build settings).
    static const char* PrivacyUrl();
    static const char* TermsUrl();

    // Logs "Open Consent Dialog" and shows the dialog.
    void OpenGDPRDialog();
    // The dialog's accept button: stores the answer, which the start-up
    // waits for, and hides the dialog.
    void AcceptGDPR();
    // The dialog's two links, opened in the device's browser.
    void VisitPrivacy();
    void VisitTerms();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnLoadingDone();
    engine::Routine HideAfterLoading();

    bool duplicate_ = false;
};

} // namespace vellora
