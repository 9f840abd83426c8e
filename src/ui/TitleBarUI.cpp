/*
 * Shows the player's balances, income and boost by reading every figure again whenever one of the
 * watched events fires, and runs two animations on the boost panel. Window events hide the bar or
 * its buttons where a tap would get in the way. The pop merely scales the panel, while the intro
 * also carries a callback that must run once: StartDoubleBoostIntroAnimation stores it in
 * introState_, and FinishIntro delivers it whether the animation completes, is replaced or is cut
 * off by OnDisable. Subscriptions last from Start to OnDestroy, so a hidden bar still receives
 * events.
 */
#include "ui/TitleBarUI.h"

#include <typeinfo>
#include <utility>

#include "battle/BattleWindow.h"
#include "champions/ChampionManager.h"
#include "core/boot/InitGame.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/GameData.h"
#include "core/media/AudioManager.h"
#include "engine/Mathf.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostManager.h"
#include "progression/quests/QuestManager.h"
#include "shop/DoubleAdWindow.h"
#include "stations/management/ManagementWindow.h"
#include "ui/FooterUI.h"
#include "ui/layout/NotchHelper.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using engine::Vec3;

// The pop takes about 0.8 s in all: 0.2 wait, 0.15 growing, 0.05 hold and 0.4 shrinking.
constexpr float kPopWait = 0.2f;
constexpr float kPopGrowTime = 0.15f;
constexpr float kPopHold = 0.05f;
constexpr float kPopShrinkTime = 0.4f;
constexpr float kPopScale = 2.0f;

// The intro takes about 1.4 s: 0.15 growing, 0.35 hold, 0.3 shrinking and 0.6 moving to the bar.
constexpr float kIntroGrowTime = 0.15f;
constexpr float kIntroHold = 0.35f;
constexpr float kIntroShrinkTime = 0.3f;
constexpr float kIntroMoveTime = 0.6f;
constexpr float kIntroScale = 5.0f;

// Scales within the screen plane; depth stays at 1.
Vec3 Flat(float s) { return {s, s, 1.0f}; }

void SetScale(engine::GameObject* go, Vec3 scale) {
    if (go) go->transform()->SetLocalScale(scale);
}

// Where a UI element's pivot stands, its rectangle worked out first.
Vec3 PositionOf(engine::GameObject* go) {
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->Resolve();
    return go->transform()->position();
}

// Colours the text component on the display's own object; a missing display or text is skipped.
void Tint(RisingNumbers* display, engine::Color color) {
    if (!display) return;
    if (auto* text = display->GetComponent<engine::Text>()) text->color = color;
}

} // namespace

engine::Static<bool> TitleBarUI::DEVAllowChampionView = false;

void TitleBarUI::Awake() {
    if (!ClaimInstance()) return;
    // Hidden until a refresh finds that the free double has been used.
    if (boostPanel) boostPanel->SetActive(false);
}

void TitleBarUI::Start() {
    IdleCashManager::OnIdleCashAddedEvent.Add(this, &TitleBarUI::UpdateUI);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &TitleBarUI::UpdateUI);
    CurrencyManager::OnTokensChangedEvent.Add(this, &TitleBarUI::UpdateUI);
    CurrencyManager::OnGemsChangedEvent.Add(this, &TitleBarUI::UpdateUI);
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &TitleBarUI::UpdateUI);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &TitleBarUI::UpdateUI);
    QuestManager::OnQuestRemovedEvent.Add(this, &TitleBarUI::UpdateUI);
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this, &TitleBarUI::UpdateUI);
    ChampionManager::OnChampionUpgradedEvent.Add(this, &TitleBarUI::UpdateUI);
    DaylightManager::OnDaylightChangedEvent.Add(this, &TitleBarUI::UpdateUI);
    // A world switch replaces the figures as a whole, so they are set without the animation that
    // the other events ask for.
    InitGame::OnWorldIDSwitchedEvent.Add(this, &TitleBarUI::UpdateUIStatic);
    WindowManager::OnWindowOpenedEvent.Add(this, &TitleBarUI::ReceiveWindowOpenEvent);
    WindowManager::OnWindowClosedEvent.Add(this, &TitleBarUI::ReceiveWindowClosedEvent);
    subscribed_ = true;
    // The events report later changes; this call fills in the present values.
    UpdateUI();
    SetDisplayType(NotchHelper::GetDisplayType(), 0.0f, false);
}

void TitleBarUI::OnDisable() {
    // Hidden or destroyed: the panel settles and the intro's reward is paid.
    if (pop_) {
        StopCoroutine(pop_);
        pop_ = {};
        ScalePanel(Vec3::one());
    }
    FinishIntro(true);
}

void TitleBarUI::OnDestroy() {
    if (!subscribed_) return;
    // Set when Start has subscribed, so an object destroyed earlier removes nothing. The list
    // below must mirror the one in Start, or a handler would remain bound to a destroyed object.
    subscribed_ = false;
    IdleCashManager::OnIdleCashAddedEvent.Remove(this, &TitleBarUI::UpdateUI);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &TitleBarUI::UpdateUI);
    CurrencyManager::OnTokensChangedEvent.Remove(this, &TitleBarUI::UpdateUI);
    CurrencyManager::OnGemsChangedEvent.Remove(this, &TitleBarUI::UpdateUI);
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &TitleBarUI::UpdateUI);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &TitleBarUI::UpdateUI);
    QuestManager::OnQuestRemovedEvent.Remove(this, &TitleBarUI::UpdateUI);
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this, &TitleBarUI::UpdateUI);
    ChampionManager::OnChampionUpgradedEvent.Remove(this, &TitleBarUI::UpdateUI);
    DaylightManager::OnDaylightChangedEvent.Remove(this, &TitleBarUI::UpdateUI);
    InitGame::OnWorldIDSwitchedEvent.Remove(this, &TitleBarUI::UpdateUIStatic);
    WindowManager::OnWindowOpenedEvent.Remove(this, &TitleBarUI::ReceiveWindowOpenEvent);
    WindowManager::OnWindowClosedEvent.Remove(this, &TitleBarUI::ReceiveWindowClosedEvent);
}

void TitleBarUI::UpdateUI() {
    RefreshTexts(true);
    // The lock shows with 0 or 1 stars and goes at 2. ManagementLockedOnClick passes the same 2 to
    // its message, so the two change together.
    if (managementLockedOverlay) managementLockedOverlay->SetActive(GameData::TotalStars() < 2);
}

void TitleBarUI::UpdateUIStatic() { RefreshTexts(false); }

void TitleBarUI::RefreshTexts(bool animated) {
    const bool usedFreeDouble = GameData::Data().Statistics.UsedFreeDouble;
    // A refresh without animation sets the panel at once. An animated one does so if the
    // double-income window exists and is closed, and otherwise leaves the panel as it stands.
    if (boostPanel) {
        // While the double-income window is open its own animation owns the panel.
        if (!animated) boostPanel->SetActive(usedFreeDouble);
        else if (DoubleAdWindow::instance && !DoubleAdWindow::instance->IsOpen()) boostPanel->SetActive(usedFreeDouble);
    }
    if (goldDisplay) goldDisplay->SetAmount(GameData::Coins(), animated, true, false, "", "", true, false);
    if (idleDisplay)
        idleDisplay->SetAmount(IdleCashManager::IdleCashPerSecond(), animated, true, false, "", "/s", true, false);
    if (starDisplay) starDisplay->SetAmount(GameData::TotalStars(), animated, true, false, "", "", true, false);
    if (tokenDisplay) tokenDisplay->SetAmount(GameData::Tokens(), animated, true, false, "", "", true, false);
    if (gemDisplay) gemDisplay->SetAmount(GameData::Gems(), animated, true, false, "", "", true, false);
    if (boostDisplay)
        boostDisplay->SetAmount(BoostManager::TotalCoinBoost(), animated, false, false, "x", "", false, false);
    // The comparison is strict: a boost equal to kBoostedAbove still shows white. Income and boost
    // share the colour.
    const engine::Color color = BoostManager::TotalCoinBoost() > kBoostedAbove ? kBoostedColor : engine::Color::white();
    Tint(idleDisplay.get(), color);
    Tint(boostDisplay.get(), color);
}

void TitleBarUI::SetDisplayType(DisplayType displayType, float deltaY, bool editor) {
    float lower = 0.0f, upper = 1.0f, backgroundTop = 1.0f;
    switch (displayType) {
    case DisplayType::basic: break;
    case DisplayType::notch: {
        const float d = editor ? deltaY : NotchHelper::notchDeltaY();
        lower = -d;
        upper = 1.0f - d;
        backgroundTop = 3.0f;
        break;
    }
    case DisplayType::curved: {
        const float d = editor ? deltaY * 0.5f : NotchHelper::curvedDeltaY();
        lower = -d;
        upper = 1.0f - d;
        backgroundTop = 2.0f;
        break;
    }
    case DisplayType::none:
    default: return;
    }
    if (contentContainer) contentContainer->SetAnchors({0.0f, lower}, {1.0f, upper});
    if (barBackground) barBackground->SetAnchors({0.0f, 0.0f}, {1.0f, backgroundTop});
}

void TitleBarUI::SettingsOnClick() {
    if (SettingsWindow::instance) SettingsWindow::instance->Open();
}

void TitleBarUI::ManagementOnClick() {
    if (ManagementWindow::instance) ManagementWindow::instance->Open();
}

void TitleBarUI::ManagementLockedOnClick() {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->InitStars(2);
}

void TitleBarUI::AddonSetActive(bool active, Addon addon) {
    switch (addon) {
    case Addon::Settings:
        // The wish is remembered because ShowManagement hides the button under some windows and
        // must know whether to bring it back. The management button has no such memory; the next
        // window event decides its state anew.
        settingsWanted_ = active;
        if (settings) settings->SetActive(active);
        break;
    case Addon::Management:
        if (management) management->SetActive(active);
        break;
    }
}

void TitleBarUI::ShowManagement() {
    // Over such a window a tap on them would open another window on top of it.
    const FooterUI* footer = FooterUI::instance.get();
    // If the footer or the window manager is missing, nothing counts as covering the bar.
    const bool covered =
        footer && WindowManager::instance && WindowManager::instance->AnyOfTheseOpen(footer->restrictedWindows);
    // A full-screen welcome-back window hides the management button but has no say over the
    // settings button.
    if (management) management->SetActive(!WelcomeBackWindow::OpenFullScreen() && !covered);
    if (settings) settings->SetActive(settingsWanted_ && !covered);
}

void TitleBarUI::ReceiveWindowOpenEvent(WindowBase* window) {
    if (window && typeid(*window) == typeid(BattleWindow)) {
        // Deactivating the bar leads to OnDisable, which settles a running pop and completes a
        // running intro with its callback.
        gameObject()->SetActive(false);
        return;
    }
    ShowManagement();
}

void TitleBarUI::ReceiveWindowClosedEvent(WindowBase* /*window*/) {
    // This handler can wake the bar because the subscription is kept while the object is inactive.
    gameObject()->SetActive(true);
    ShowManagement();
}

void TitleBarUI::ScalePanel(Vec3 scale) { SetScale(boostPanel.get(), scale); }

void TitleBarUI::PopDoubleBoostIcon() {
    if (!boostPanel) return;
    // A pop requested during another starts over; two at once would both write the panel's scale.
    StopCoroutine(pop_);
    pop_ = {};
    // A hidden bar cannot animate; it shows the panel at rest when it comes back.
    if (!gameObject()->activeInHierarchy()) {
        ScalePanel(Vec3::one());
        return;
    }
    pop_ = StartCoroutine(PopAnimation());
}

engine::Routine TitleBarUI::PopAnimation() {
    co_await engine::WaitSeconds{kPopWait};
    for (float t = 0.0f; t < kPopGrowTime; t += engine::Time::deltaTime()) {
        // Linear growth: at t = 0.075, half of the grow time, the scale is 1.5.
        ScalePanel(Flat(engine::Mathf::Lerp(1.0f, kPopScale, t / kPopGrowTime)));
        co_await engine::NextFrame{};
    }
    // The loop leaves before t / kPopGrowTime reaches 1, so the full size is set explicitly. The
    // same holds after the shrink.
    ScalePanel(Flat(kPopScale));
    co_await engine::WaitSeconds{kPopHold};
    for (float t = 0.0f; t < kPopShrinkTime; t += engine::Time::deltaTime()) {
        ScalePanel(Flat(engine::Mathf::Lerp(kPopScale, 1.0f, t / kPopShrinkTime)));
        co_await engine::NextFrame{};
    }
    ScalePanel(Vec3::one());
    // An empty handle tells OnDisable that no pop needs settling.
    pop_ = {};
}

void TitleBarUI::StartDoubleBoostIntroAnimation(engine::GameObject* startObject,
                                                engine::Action<> invokeAfterAnimation) {
    // A second intro ends the first, which still pays once.
    FinishIntro(true);
    engine::GameObject* panel = boostPanel.get();
    if (!panel) {
        // With no panel to animate, the callback runs at once, so the caller still gets its
        // completion.
        invokeAfterAnimation();
        return;
    }
    // Set to 1 without animation, so that the animated change to 2 in IntroAnimation has its
    // starting figure.
    if (boostDisplay) boostDisplay->SetAmount(1.0, false, false, false, "x", "", false, false);
    introState_.startObject = startObject;
    // Read before the panel is moved. FinishIntro above has already put back a panel caught in
    // flight, so this is its resting place and not a point along the way.
    introState_.targetPosition = PositionOf(panel);
    // Without a start object the panel pops where it stands.
    introState_.startPosition = introState_.targetPosition;
    if (startObject) {
        // The start object's centre is converted into the panel's space, as the two may be laid
        // out differently. Depth is then taken from the target, so the flight changes x and y
        // alone.
        introState_.startPosition = engine::ScreenSpace::Convert(engine::ScreenSpace::CentreOf(startObject),
                                                                 startObject->transform(), panel->transform());
        introState_.startPosition.z = introState_.targetPosition.z;
    }
    introState_.done = std::move(invokeAfterAnimation);
    // Raised before the check for a hidden bar below, because FinishIntro does nothing, and calls
    // nobody, while this is false.
    introRunning_ = true;
    // Scaled to nothing and moved before it is activated, so the panel does not appear at full
    // size or in its resting place first.
    ScalePanel(Flat(0.0f));
    panel->transform()->SetPosition(introState_.startPosition);
    panel->SetActive(true);
    // Activating the panel does not help if the bar above it is hidden; the intro then jumps to
    // its end state and runs the callback immediately.
    if (!gameObject()->activeInHierarchy()) {
        FinishIntro(true);
        return;
    }
    intro_ = StartCoroutine(IntroAnimation());
}

engine::Routine TitleBarUI::IntroAnimation() {
    for (float t = 0.0f; t < kIntroGrowTime; t += engine::Time::deltaTime()) {
        const float u = t / kIntroGrowTime;
        // The start object shrinks away while the panel grows in its place: halfway through, their
        // scales are 0.5 and 2.5.
        SetScale(introState_.startObject.get(), Flat(engine::Mathf::Lerp(1.0f, 0.0f, u)));
        ScalePanel(Flat(engine::Mathf::Lerp(0.0f, kIntroScale, u)));
        co_await engine::NextFrame{};
    }
    SetScale(introState_.startObject.get(), Flat(0.0f));
    ScalePanel(Flat(kIntroScale));
    AudioManager::Play(AudioManager::Type::Pop);
    if (boostDisplay) boostDisplay->SetAmount(2.0, true, false, false, "x", "", false, false);
    co_await engine::WaitSeconds{kIntroHold};
    for (float t = 0.0f; t < kIntroShrinkTime; t += engine::Time::deltaTime()) {
        ScalePanel(Flat(engine::Mathf::Lerp(kIntroScale, 1.0f, t / kIntroShrinkTime)));
        co_await engine::NextFrame{};
    }
    ScalePanel(Vec3::one());
    AudioManager::Play(AudioManager::Type::Swoosh);
    for (float t = 0.0f; t < kIntroMoveTime; t += engine::Time::deltaTime()) {
        const float x = t / kIntroMoveTime;
        // Eases in and out, with no speed at either end: a quarter of the time covers 0.0625 *
        // 2.5, about 0.16 of the way, and half the time covers half.
        const float blend = x * x * (3.0f - 2.0f * x);
        if (boostPanel)
            boostPanel->transform()->SetPosition(
                Vec3::Lerp(introState_.startPosition, introState_.targetPosition, blend));
        co_await engine::NextFrame{};
    }
    // Cleared first, so that FinishIntro does not stop the coroutine it is being called from.
    intro_ = {};
    FinishIntro(false);
}

void TitleBarUI::FinishIntro(bool cutShort) {
    if (!introRunning_) return;
    // Lowered before anything else, so a further call, even one made from within the callback,
    // returns at once and the callback cannot run twice.
    introRunning_ = false;
    StopCoroutine(intro_);
    intro_ = {};
    if (engine::GameObject* panel = boostPanel.get()) {
        // Also needed after a full run, since the move loop ends just short of the target.
        panel->transform()->SetPosition(introState_.targetPosition);
        ScalePanel(Vec3::one());
    }
    // An interrupted intro is brought to the state a complete one leaves behind: start object
    // gone, boost at x2.
    if (cutShort) {
        SetScale(introState_.startObject.get(), Flat(0.0f));
        if (boostDisplay) boostDisplay->SetAmount(2.0, false, false, false, "x", "", false, false);
    }
    // The callback is moved out and the state cleared before it runs. It may start another intro,
    // whose fresh state a later reset would wipe.
    engine::Action<> done = std::move(introState_.done);
    introState_ = {};
    done();
}

} // namespace vellora
