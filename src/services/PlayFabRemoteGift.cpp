/*
 * Turns a JSON list of gifts from the backend into saved gifts and pays them out one at a time.
 * InvokeRemoteGiftGranting checks the entries and appends new ones to the list in the save data.
 * OfferAtQuietMoment opens the grant window for the first gift not picked up, and the window's
 * button runs RemoteGiftGrantReward, which adds the currency and marks the gift. No gift is passed
 * between these steps: each finds it again through NextGift, so list order decides which is next.
 */
#include "services/PlayFabRemoteGift.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>
#include <vector>

#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/save/SaveJsonReader.h"
#include "presentation/camera/ViewManager.h"
#include "services/ReportingEventsManager.h"
#include "ui/WindowManager.h"

namespace vellora {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Converts one part of a date and throws when it is not a number. A leading zero is dropped, so
// "07" reads as 7, and the limit of four digits keeps stoi within range.
int DatePart(std::string part, const std::string& date) {
    if (part.size() > 1 && part[0] == '0') part = part.substr(1, 1);
    const bool digits = !part.empty() && part.size() <= 4 &&
                        std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits) throw std::runtime_error("GrantDate " + date + " is no date");
    return std::stoi(part);
}

// Year, month and day separated by any of "-:/.,"; that day at midnight.
engine::DateTime GrantDay(const std::string& date) {
    std::vector<std::string> parts(1);
    for (char c : date) {
        if (std::string_view("-:/.,").find(c) != std::string_view::npos) parts.emplace_back();
        else parts.back() += c;
    }
    // Parts after the third are ignored. Two separators in a row leave an empty part, which
    // DatePart rejects if it is among the first three.
    if (parts.size() < 3) throw std::runtime_error("GrantDate " + date + " has fewer than three parts");
    const int year = DatePart(parts[0], date);
    const int month = DatePart(parts[1], date);
    const int day = DatePart(parts[2], date);
    static constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is checked before it indexes daysIn, so the order of these tests must stay.
    // February has 29 in the table and is cut to 28 outside leap years: 1900 divides by 100 but
    // not by 400, so it gets 28.
    const bool valid =
        year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= (month == 2 && !leap ? 28 : daysIn[month - 1]);
    if (!valid) throw std::runtime_error("GrantDate " + date + " names no day");
    return engine::DateTime::FromCivil(year, month, day, 0, 0, 0, engine::DateTimeKind::Utc);
}

// The message keeps its colours; sizes, styles and links the backend might
// slip in are dropped.
std::string ColourOnly(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // A '<' without a later '>' is ordinary text and is copied like any other character.
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        std::string name = Lower(text.substr(i + 1, close - i - 1));
        // Removing the slash lets a closing tag match the same names as its opening tag.
        // "<b>Hi</b> <color=red>you</color>" becomes "Hi <color=red>you</color>".
        if (!name.empty() && name[0] == '/') name.erase(0, 1);
        name = name.substr(0, name.find_first_of("= "));
        if (name != "b" && name != "i" && name != "size" && name != "link") out += text.substr(i, close - i + 1);
        i = close + 1;
    }
    return out;
}

// What still fits into a balance of `current`.
int Fitting(int current, int amount) { return std::min(amount, INT_MAX - std::max(current, 0)); }

} // namespace

bool PlayFabRemoteGift::GiftTypes::IsGiftType(std::string_view key) { return key == gems || key == stars; }

// Matches parts of the lower-cased text, so "FB-Ad" is facebook. The instagram test comes first
// and wins when both names occur.
std::string PlayFabRemoteGift::GiftOrigins::Classify(std::string_view origin) {
    const std::string lower = Lower(origin);
    if (lower.find("insta") != std::string::npos) return instagram;
    if (lower.find("face") != std::string::npos || lower.find("fb") != std::string::npos) return facebook;
    return generic;
}

// An empty string means no gifts, while text that is not a JSON array throws. Entries with a
// missing date, an unknown type or an unusable amount are skipped; a date that is present but
// malformed throws and ends the call, with the gifts appended before it kept.
void PlayFabRemoteGift::InvokeRemoteGiftGranting(const std::string& giftList) {
    if (giftList.empty()) return;
    SaveJsonReader::Parsed parsed = SaveJsonReader::Parse(giftList);
    if (!parsed.Ok() || !parsed.value->is_array()) throw std::runtime_error("the gift list is no JSON array");
    StorePersistModel::RemoteGiftList& gifts = GameData::Data().StorePersist.RemoteGifts;
    for (const SaveJsonReader::Json& element : *parsed.value) {
        if (!element.is_object()) continue;
        Gift gift;
        const SaveJsonReader::Json* date = SaveJsonReader::Find(element, "GrantDate");
        const std::optional<std::string> dateText = date ? SaveJsonReader::ToText(*date) : std::nullopt;
        if (!dateText) continue;
        gift.GrantDate = GrantDay(*dateText);
        const SaveJsonReader::Json* type = SaveJsonReader::Find(element, "Type");
        const std::optional<std::string> typeText = type ? SaveJsonReader::ToText(*type) : std::nullopt;
        if (!typeText || !GiftTypes::IsGiftType(Lower(*typeText))) continue;
        gift.Type = Lower(*typeText);
        // A missing amount means one; an amount that is present must be a positive int.
        gift.Amount = 1;
        if (const SaveJsonReader::Json* amount = SaveJsonReader::Find(element, "Amount")) {
            const std::optional<int> value = SaveJsonReader::ToInt(*amount);
            // Nothing to add would still be marked picked up.
            if (!value || *value <= 0) continue;
            gift.Amount = *value;
        }
        if (const SaveJsonReader::Json* message = SaveJsonReader::Find(element, "Message"))
            if (std::optional<std::string> text = SaveJsonReader::ToText(*message)) gift.Message = ColourOnly(*text);
        gift.Origin = GiftOrigins::generic;
        if (const SaveJsonReader::Json* origin = SaveJsonReader::Find(element, "Origin"))
            if (std::optional<std::string> text = SaveJsonReader::ToText(*origin))
                gift.Origin = GiftOrigins::Classify(*text);
        // The search covers picked-up gifts and those appended earlier in this loop, so a list
        // delivered again does not add gifts that Equals recognises.
        const bool known = std::any_of(gifts.begin(), gifts.end(), [&](const Gift& g) { return g.Equals(&gift); });
        if (!known) gifts.push_back(std::move(gift));
    }
}

// The pointer leads into the saved list, so it must not be held across a call that can change that
// list. Null means nothing is waiting.
PlayFabRemoteGift::Gift* PlayFabRemoteGift::NextGift() {
    for (Gift& gift : GameData::Data().StorePersist.RemoteGifts)
        if (!gift.PickedUp) return &gift;
    return nullptr;
}

::vellora::GrantAnimationConfig PlayFabRemoteGift::GrantAnimationConfig(const Gift& gift) {
    const std::string key = gift.Type == GiftTypes::gems ? "Gems" : gift.Type == GiftTypes::stars ? "Tokens" : "";
    ::vellora::GrantAnimationConfig config = ItemCatalog::GrantAnimationConfigForItem(key);
    config.optionalAmount = gift.Amount;
    config.subtitleText = gift.Message.value_or("");
    config.usesButton = true;
    // Captures nothing, so the click does not depend on the gift reference, which may be gone by
    // then; the reward step looks the gift up again.
    config.clickAction = [] { RemoteGiftGrantReward(); };
    return config;
}

void PlayFabRemoteGift::RemoteGiftOnClick() {
    const Gift* gift = NextGift();
    if (!gift || !GrantAnimationWindow::instance) return;
    GrantAnimationWindow::instance->Open(GrantAnimationConfig(*gift));
}

void PlayFabRemoteGift::RemoteGiftGrantReward() {
    Gift* gift = NextGift();
    if (!gift) return;
    using Resource = ReportingEventsManager::Resource;
    if (gift->Type == GiftTypes::gems) {
        // The report below uses the same reduced amount, so it matches what the balance really
        // gained.
        const int amount = Fitting(GameData::Gems(), gift->Amount);
        CurrencyManager::AddGems(amount);
        Resource::ReportGemsAdded(static_cast<float>(amount), Resource::GemsSourceTypes::RemoteGift,
                                  Resource::GemsSourceTypes::RemoteGift);
    } else if (gift->Type == GiftTypes::stars) {
        const int amount = Fitting(GameData::Tokens(), gift->Amount);
        CurrencyManager::AddTokens(amount);
        Resource::ReportTokensAdded(static_cast<float>(amount), Resource::TokensSourceTypes::RemoteGift,
                                    Resource::TokensSourceTypes::RemoteGift);
    }
    // The currency event may have changed the list; find the gift again.
    if (Gift* same = NextGift()) same->PickedUp = true;
}

void PlayFabRemoteGift::OfferAtQuietMoment() {
    if (!RemoteGiftAvailable() || !WindowManager::instance || WindowManager::instance->AnyWindowOpen()) return;
    // The island in any of its framings; not the battle map or a battle.
    using Mode = ViewManager::ViewMode;
    // Without a ViewManager the mode is none, which fails the test below, so no gift is offered.
    const Mode mode = ViewManager::instance ? ViewManager::instance->currentViewMode : Mode::none;
    if (mode != Mode::mainIsland && mode != Mode::mainIslandTutorialScene1 && mode != Mode::mainIslandTutorialScene2)
        return;
    RemoteGiftOnClick();
}

} // namespace vellora
