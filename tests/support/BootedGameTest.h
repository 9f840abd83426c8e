#pragma once
#include <memory>

#include "core/boot/GameScenes.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/economy/WelcomeBackWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "services/backend/EmbeddedBackendClient.h"
#include "support/EngineTest.h"

namespace vellora::test {

// The engine fixture with the game's scenes: Launch opens scene 0 as the
// executable does, and BootToWorld steps the start-up (logged in to the
// game's own backend over a file of the test's data directory) until the
// first world is built.
class BootedGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameServices::Current().backend =
            std::make_shared<EmbeddedBackendClient>(std::filesystem::path(dataDir()) / EmbeddedBackendClient::FileName,
                                                    EmbeddedBackendClient::Mode::Inline);
    }

    void Launch() {
        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::Boot);
    }

    // False when the world was not loaded within maxFrames.
    bool BootToWorld(int maxFrames = 64 * 60, bool readDialog = true) {
        Launch();
        return StepToWorld(maxFrames, readDialog);
    }
    // The same after Launch; objects created before Launch are gone with the scene it replaced.
    // A new player is greeted first: the greeting is closed, as the player does,
    // and the tutorial dialog that follows it is read to its end (which takes
    // seconds: tests that count saves leave it open).
    bool StepToWorld(int maxFrames = 64 * 60, bool readDialog = true) {
        if (!StepUntil([] { return InitGame::instance && InitGame::instance->MainSceneLoaded; }, maxFrames))
            return false;
        if (WelcomeBackWindow::instance && WelcomeBackWindow::instance->IsOpen()) {
            WelcomeBackWindow::instance->BaseClose();
            Step();
            if (readDialog) ReadTutorialDialog();
        }
        return true;
    }

    static bool TutorialDialogShown() {
        const TutorialDialogUI* dialog = TutorialDialogUI::instance.get();
        return dialog && dialog->mainPanel && dialog->mainPanel->activeSelf();
    }
    // Taps the shown tutorial dialogs whenever their tap area takes a tap, until none shows.
    void ReadTutorialDialog(int maxFrames = 64 * 60) {
        for (int i = 0; i < maxFrames && TutorialDialogShown(); ++i) {
            const engine::Button* click = TutorialDialogUI::instance->mainClick.get();
            if (click && click->interactable) TutorialDialogUI::instance->Next();
            Step();
        }
    }
};

} // namespace vellora::test
