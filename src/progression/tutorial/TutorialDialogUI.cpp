/*
 * Plays one tutorial dialog at a time on a shared panel. InitDialog checks that the game can show
 * it, loads its lines and calls Next. Next starts a Typewriter coroutine for a line and, once the
 * lines run out, hides the panel and hands over to RunFollowUp. Tap handler and coroutine talk
 * through two flags: canMoveNext_ is false while a line types, and clickSkipped_ tells the
 * coroutine to drop its word waits. An active mainPanel marks a dialog as running.
 */
#include "progression/tutorial/TutorialDialogUI.h"

#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "presentation/camera/ViewManager.h"
#include "progression/tutorial/TutorialCharacterUI.h"
#include "services/NotificationManager.h"
#include "services/RateReviewManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using D = TutorialCatalog::TutorialDialogType;

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetClickable(engine::Button* button, bool clickable) {
    if (button) button->interactable = clickable;
}

// Empty words are kept: two spaces in a row give an empty word between them, so the spacing
// survives when Typewriter joins the words again. An empty text gives one empty word.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', start)) {
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    words.push_back(text.substr(start));
    return words;
}

// The trailing space is part of the test because Typewriter adds one after each word before it
// asks.
bool EndsSentence(const std::string& text) {
    return text.ends_with(". ") || text.ends_with("! ") || text.ends_with("? ");
}

} // namespace

void TutorialDialogUI::Awake() {
    ClaimInstance();
    alreadyShown.clear();
    SetShown(mainPanel.get(), false);
}

void TutorialDialogUI::InitDialog(TutorialCatalog::TutorialDialogType type) {
    if (alreadyShown.contains(type)) return;
    if (WindowManager::instance && WindowManager::instance->AmountWindowsOpened() > 0) return;
    if (!InitGame::instance || !InitGame::instance->MainSceneLoaded) return;
    if (!mainPanel || mainPanel->activeSelf()) return;
    // The dialogs speak of the island and their follow-ups move its camera:
    // over the battle map or the arena they would pull the player out of the
    // fight's views. They wait for the island view, whose change re-checks them.
    if (ViewManager::instance) {
        const auto mode = ViewManager::instance->currentViewMode;
        if (mode == ViewManager::ViewMode::battleMapWindow || mode == ViewManager::ViewMode::battle) return;
    }

    // Marked only after the checks above, so a refused dialog can be asked for again later.
    alreadyShown.insert(type);
    thisType_ = type;
    lines_ = TutorialCatalog::DialogLines(type);
    iterator_ = 0;
    dialogLength_ = static_cast<int>(lines_.size());
    iteratorPosition_ = 0;
    if (mainClick) {
        // Without the removal, each opened dialog would add one more Next to the tap.
        mainClick->onClick.RemoveAllListeners();
        mainClick->onClick.AddListener(engine::Bind(this, &TutorialDialogUI::Next));
    }
    canMoveNext_ = true;
    if (textField) textField->text.clear();
    // Next returns at once on an inactive panel, so the panel has to come on first.
    mainPanel->SetActive(true);
    Next();
    OnTutorialDialogOpenedEvent.Raise();
    if (type == D::RateReview) RateReviewManager::OnReviewIntroOpened();
}

void TutorialDialogUI::Next() {
    // Idle: a late tap must not run the last dialog's follow-up again.
    if (!mainPanel || !mainPanel->activeSelf()) return;
    SetClickable(mainClick.get(), false);
    // A tap during typing only asks for a skip; the button then stays off until Typewriter has
    // shown the whole line.
    if (!canMoveNext_) {
        clickSkipped_ = true;
        return;
    }
    if (iterator_ < lines_.size()) {
        const TutorialCatalog::DialogLine line = lines_[iterator_++];
        canMoveNext_ = false;
        SetShown(arrowIcon.get(), false);
        SetShown(closeIcon.get(), false);
        iteratorPosition_ += 1;
        StartCoroutine(Typewriter(line.text));
        const bool cool = line.speaker == TutorialCharacterType::cool;
        if (coolGuy) coolGuy->gameObject()->SetActive(cool);
        if (richGuy) richGuy->gameObject()->SetActive(!cool);
        if (cool && coolGuy) coolGuy->SetExpression(line.CoolExpression(), line.armShowing);
        if (!cool && richGuy) richGuy->SetExpression(line.RichExpression(), line.armShowing);
        return;
    }
    // Hidden before the follow-up, so a dialog requested during it does not find the panel busy.
    mainPanel->SetActive(false);
    RunFollowUp();
}

// The text is taken by value so that the coroutine owns it across its waits.
engine::Routine TutorialDialogUI::Typewriter(std::string text) {
    clickSkipped_ = false;
    const std::vector<std::string> words = SplitAtSpaces(text);
    if (textField) textField->text.clear();
    co_await engine::WaitSeconds{kLeadIn};
    SetClickable(mainClick.get(), true);
    std::string shown;
    for (const std::string& word : words) {
        shown += word + " ";
        if (textField) textField->text = shown;
        if (clickSkipped_) continue;
        // With "Go. Now" the wait is 0.3 + 0.2 seconds after "Go. " and 0.2 seconds after "Now ".
        if (EndsSentence(shown)) {
            co_await engine::WaitSeconds{kSentenceExtraWait};
            co_await engine::WaitSeconds{kWordWait};
        } else {
            co_await engine::WaitSeconds{kWordWait};
        }
    }
    co_await engine::WaitSeconds{kIconWait};
    const bool last = iteratorPosition_ == dialogLength_;
    SetShown(closeIcon.get(), last);
    SetShown(arrowIcon.get(), !last);
    // A skipping tap has turned the button off, so it is turned on again for the next line or the
    // close.
    SetClickable(mainClick.get(), true);
    canMoveNext_ = true;
}

// thisType_ still names the dialog just closed. Without a ViewManager the camera moves are left
// out, but the notification and review steps still run.
void TutorialDialogUI::RunFollowUp() {
    ViewManager* view = ViewManager::instance.get();
    switch (thisType_) {
    case D::Welcome:
        if (view) view->TutorialStartAnimation();
        break;
    case D::Dock2Unlocked:
        if (view) view->FocusDock(2, 17);
        break;
    case D::MonumentUnlocked:
        if (view) view->FocusMonument(1);
        break;
    case D::Notifications:
        SaveGameManager::PlayerPrefs::ReportIntroducedNotifications();
        NotificationManager::InitNotifications();
        break;
    case D::RateReview: RateReviewManager::OnReviewIntroClosed(); break;
    case D::World2Visited:
    case D::WorldXFirstVisit:
        if (view) view->ZoomInAnimation();
        break;
    case D::OrderUnlocked:
        if (view) view->FocusExportOrder();
        break;
    default: break;
    }
}

} // namespace vellora
