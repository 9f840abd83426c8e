/*
 * Shows one short message at a time in a pop-up bar. Each Init variant calls Begin to stop the
 * previous show and choose text or star content, fills that content, and calls StartShow to grow
 * the bar, hold it and shrink it away. InitTime adds a second coroutine that rewrites the text
 * while the bar is visible. Both handles are kept in coroutines, which is how the next Begin
 * cancels them. While the component is inactive the content is still set, but no animation starts.
 */
#include "ui/PopUpInfoBarManager.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/media/AudioManager.h"
#include "core/GameData.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "progression/quests/QuestCatalog.h"

namespace vellora {
namespace {
constexpr std::string_view kNumber = "{NUMBER}";
constexpr std::string_view kText = "{TEXT}";
constexpr std::string_view kTime = "{TIME}";

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and cannot keep the loop going.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Today at that minute, as "07:00 AM".
std::string ClockText(int minutes) {
    // Date() drops the time of day, so the minutes count from midnight: 420 gives 07:00 AM and
    // 1380 gives 11:00 PM.
    const engine::DateTime at = engine::WallClock::Current().LocalNow().Date().AddMinutes(minutes);
    return engine::DateTimeFormat::Format(at, "hh:mm tt");
}

// Indexed by the message's value.
constexpr const char* kTexts[] = {
    "Not enough Cash",
    "Not enough Tokens",
    "Not enough Gems",
    "Not enough Badges",
    "Already received",
    "Idle Cash added",
    nullptr, // the day's span, built
    nullptr, // the night's span, built
    "Requires Champion at level {NUMBER}",
    "Assign a Champion first",
    "Choose Champion below",
    "Champion at max level",
    "Evolve Champion before leveling up",
    "Already at max",
    "Not enough cards",
    "Can be found in boxes",
    "Not all champions selected",
    "Already automated",
    "Factory max expanded",
    "Nothing to pick up",
    "Nothing to export",
    "Monument at max stage",
    "Reward already received",
    "Carrier unlocks with the factory",
    "All Characters carry the same amount",
    "Complete {NUMBER} more quest{TEXT} to star up",
    "You need a factory to receive orders",
    "Finish order to expand the factory",
    "You already won battle {TEXT}",
    "Complete previous battle first",
    "Win {NUMBER} more battles",
    "Win {NUMBER} more battle",
    "Complete more quests to unlock next battles",
    "More battles coming soon",
    "Boost already maxed",
    "Video is not available yet",
    "Free Box available in {TIME}",
    "All videos watched for this stage",
    "Ad Reward granted",
    "Copied",
    "Wait {TIME} to sync again",
    "iOS 13.5 or higher needed",
    "Please connect to the Internet",
    "This device is not supported",
    "We are working on it :-)",
};
constexpr int kMessageCount = static_cast<int>(std::size(kTexts));
// A new message needs its text at the index equal to its enum value. The assertion notices a
// changed length but not a changed order.
static_assert(kMessageCount == 45);

constexpr int kDayStartMinutes = 420;    // 07:00
constexpr int kNightStartMinutes = 1380; // 23:00
} // namespace

std::string PopUpInfoBarManager::GetMessage(Message message) {
    const int value = static_cast<int>(message);
    // The two spans are answered before the table is read, because their entries are null and a
    // std::string must not be built from a null pointer.
    if (message == Message::DayLengthInfo)
        return "Day lasts from " + ClockText(kDayStartMinutes) + " to " + ClockText(kNightStartMinutes);
    if (message == Message::NightLengthInfo)
        return "Night lasts from " + ClockText(kNightStartMinutes) + " to " + ClockText(kDayStartMinutes);
    // A value outside the table gives an empty text, and the bar still appears with it.
    if (value < 0 || value >= kMessageCount) return {};
    return kTexts[value];
}

void PopUpInfoBarManager::Init(Message message, int par) { InitWith(message, par, nullptr); }

void PopUpInfoBarManager::Init(Message message, int par, const std::string& replace) {
    InitWith(message, par, &replace);
}

void PopUpInfoBarManager::InitWith(Message message, int par, const std::string* replace) {
    Begin(false);
    std::string text = GetMessage(message);
    // A par of 0 means no number was given, so {NUMBER} stays in the text. The star-up message
    // with par 3 and "s" becomes "Complete 3 more quests to star up"; a null replace leaves {TEXT}
    // standing.
    if (par != 0) ReplaceAll(text, kNumber, std::to_string(par));
    if (replace) ReplaceAll(text, kText, *replace);
    SetMessageText(text);
    StartShow();
}

void PopUpInfoBarManager::InitText(const std::string& text) {
    Begin(false);
    SetMessageText(text);
    StartShow();
}

void PopUpInfoBarManager::InitStars(int starAmount) {
    Begin(true);
    if (starAmountText) starAmountText->text = std::to_string(starAmount);
    StartShow();
}

void PopUpInfoBarManager::InitQuests(int targetQuestID) {
    Begin(false);
    const int from = GameData::MaxQuestID();
    int left = 0;
    for (const auto& [key, row] : QuestCatalog::catalog()) {
        const int id = std::get<2>(key);
        // The current quest counts as still to do, the target does not: from 10 to 13 counts the
        // rows for 10, 11 and 12. A target at or below the current quest gives 0. Counting rows,
        // not subtracting ids, leaves out ids the catalog lacks.
        if (id >= from && id < targetQuestID) ++left;
    }
    const std::string count = std::to_string(left);
    SetMessageText(left == 1 ? "Complete " + count + " more quest to unlock"
                             : "Complete " + count + " more quests to unlock");
    StartShow();
}

void PopUpInfoBarManager::InitTime(Message message, TimeFormatFunc timeFormatFunc) {
    Begin(false);
    // Must follow Begin, which clears timeFormat_, and precede TimeText, which reads both fields.
    timeMessage_ = message;
    timeFormat_ = std::move(timeFormatFunc);
    SetMessageText(TimeText());
    StartShow();
    if (isActiveAndEnabled()) coroutines.push_back(StartCoroutine(UpdatePeriodically()));
}

std::string PopUpInfoBarManager::TimeText() const {
    std::string text = GetMessage(timeMessage_);
    // Without a time function the placeholder stays, as any unfilled one.
    if (timeFormat_) ReplaceAll(text, kTime, timeFormat_());
    return text;
}

void PopUpInfoBarManager::Begin(bool stars) {
    if (messageContent) messageContent->SetActive(!stars);
    if (starContent) starContent->SetActive(stars);
    // An old ShowMessage left running would go on scaling the bar and hide it in the middle of the
    // new message. An old UpdatePeriodically would overwrite the new text.
    for (engine::RoutineHandle h : coroutines) StopCoroutine(h);
    coroutines.clear();
    timeFormat_ = nullptr;
}

void PopUpInfoBarManager::SetMessageText(const std::string& text) {
    if (messageText) messageText->text = text;
}

void PopUpInfoBarManager::StartShow() {
    if (isActiveAndEnabled()) coroutines.push_back(StartCoroutine(ShowMessage()));
}

// ShowMessage switches the bar's object on and off; UpdatePeriodically reads that here to know
// when to stop.
bool PopUpInfoBarManager::BarShown() const { return messageBar && messageBar->gameObject()->activeSelf(); }

engine::Routine PopUpInfoBarManager::ShowMessage() {
    AudioManager::Play(AudioManager::Type::PopUpInfo);
    // The bar may be destroyed while the coroutine waits, so it is tested after each wait before
    // t, which belongs to it, is used again.
    engine::Ref<engine::RectTransform> bar = messageBar;
    if (!bar) co_return;
    engine::Transform* t = bar->transform();
    // A cancelled show can leave the bar at whatever scale it had reached, so each show sets its
    // own start.
    t->SetLocalScale(startScale);
    bar->gameObject()->SetActive(true);

    // Grows fast at first, then slows down.
    float timer = 0.0f;
    while (timer < resizeTime) {
        // The square root gives the fast start: after a quarter of resizeTime the bar is already
        // halfway to targetScale. A resizeTime of 0 skips the loop, so it never divides by zero.
        t->SetLocalScale(engine::Vec3::Lerp(startScale, targetScale, std::sqrt(timer / resizeTime)));
        co_await engine::NextFrame{};
        if (!bar) co_return;
        timer += engine::Time::deltaTime();
    }
    // The loop ends without having drawn the full ratio of 1, so the exact final scale is set
    // here.
    t->SetLocalScale(targetScale);

    timer = 0.0f;
    while (timer < stayTime) {
        co_await engine::NextFrame{};
        if (!bar) co_return;
        timer += engine::Time::deltaTime();
    }

    timer = 0.0f;
    while (timer < closeTime) {
        // Shrinks evenly, with no easing: halfway through closeTime the bar is at half of
        // targetScale.
        t->SetLocalScale(engine::Vec3::Lerp(targetScale, engine::Vec3::zero(), timer / closeTime));
        co_await engine::NextFrame{};
        if (!bar) co_return;
        timer += engine::Time::deltaTime();
    }
    bar->gameObject()->SetActive(false);
}

engine::Routine PopUpInfoBarManager::UpdatePeriodically() {
    // Waits first because InitTime has already written the current text. After each wait the bar
    // is checked again, so the loop ends at the first refresh that finds it hidden.
    co_await engine::WaitSeconds{timeRefreshPeriod};
    while (BarShown()) {
        SetMessageText(TimeText());
        co_await engine::WaitSeconds{timeRefreshPeriod};
    }
}

} // namespace vellora
