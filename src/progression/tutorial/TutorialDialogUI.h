#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "progression/tutorial/TutorialCatalog.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class TutorialCharacterUI;

// The tutorial's one dialog panel: plays a dialog line by line, typing each
// word by word, shows the speaker, and after the last line runs the
// dialog's follow-up. Each dialog opens at most once while the app runs.
class TutorialDialogUI : public engine::Component, public engine::SingleInstance<TutorialDialogUI> {
public:
    static constexpr float kLeadIn = 0.1f;
    static constexpr float kWordWait = 0.2f;
    static constexpr float kSentenceExtraWait = 0.3f;
    static constexpr float kIconWait = 0.1f;

    // Each time a tutorial dialog opens.
    static inline engine::Event<> OnTutorialDialogOpenedEvent;

    engine::Ref<engine::GameObject> mainPanel; // the overlay with the tap area, hidden when idle
    engine::Ref<engine::Text> textField;
    engine::Ref<engine::Button> mainClick;
    engine::Ref<engine::GameObject> arrowIcon;
    engine::Ref<engine::GameObject> closeIcon;
    engine::Ref<TutorialCharacterUI> coolGuy;
    engine::Ref<TutorialCharacterUI> richGuy;

    // In memory only.
    std::set<TutorialCatalog::TutorialDialogType> alreadyShown;

    // Refused while the dialog was shown, a window is open, the main scene
    // is not loaded or another dialog shows.
    void InitDialog(TutorialCatalog::TutorialDialogType type);
    // The tap area's handler: finishes the typing, starts the next line or closes.
    void Next();
    TutorialCatalog::TutorialDialogType CurrentType() const { return thisType_; }
    bool canMoveNext() const { return canMoveNext_; }

protected:
    void Awake() override;

private:
    engine::Routine Typewriter(std::string text);
    void RunFollowUp();

    TutorialCatalog::TutorialDialogType thisType_ = TutorialCatalog::TutorialDialogType::Test;
    std::vector<TutorialCatalog::DialogLine> lines_;
    size_t iterator_ = 0;
    int iteratorPosition_ = 0;
    int dialogLength_ = 0;
    bool canMoveNext_ = false;
    bool clickSkipped_ = false;
};

} // namespace vellora
