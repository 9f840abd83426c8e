/*
 * Turns the store's operations into SQL with numbered parameters and hands them to Query and
 * Execute, which the database's own class implements. Rows come back as text, so numbers pass
 * through ToInt and columns are read by position, in the order of the SELECT list. Uniqueness
 * rests on the keys declared in Schema: inserts that may meet an existing row name those keys in
 * ON CONFLICT, and the count of changed rows can tell the caller whether its row went in. A player
 * has to be created first, since credentials, tickets and sections refer to it.
 */
#include "services/backend/BackendStore.h"

#include <array>
#include <charconv>

namespace vellora {

namespace {

// Reads a decimal number from a column's text. The result of from_chars is not looked at, so empty
// text, text without a leading number and a number too large for int64_t all give 0, while "12x"
// gives 12.
int64_t ToInt(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Kept in the order Schema creates the tables, which is the order TableSizes reports. A new table
// needs its name here and the array size raised with it; a size larger than the list would leave
// null names.
constexpr std::array<const char*, 9> tables = {"players", "credentials", "tickets",  "sections",        "news",
                                               "gifts",   "flags",       "commands", "analytics_events"};

} // namespace

// IF NOT EXISTS lets the text run again on a filled database without touching its rows, but it
// also means that a column changed here does not reach a table that already exists. Gifts, flags,
// commands and analytics events declare no reference to players, which lets a flag carry the empty
// player id.
std::string BackendStore::Schema(const std::string& identityColumn) {
    std::string schema = R"(
CREATE TABLE IF NOT EXISTS players (
  player_id TEXT PRIMARY KEY,
  created BIGINT NOT NULL,
  last_login BIGINT NOT NULL DEFAULT 0,
  last_login_device TEXT NOT NULL DEFAULT '',
  blocked INTEGER NOT NULL DEFAULT 0,
  stars_x10 BIGINT NOT NULL DEFAULT 0,
  last_upload BIGINT NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS credentials (
  kind TEXT NOT NULL,
  credential TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  PRIMARY KEY (kind, credential));
CREATE TABLE IF NOT EXISTS tickets (
  ticket_digest TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS sections (
  player_id TEXT NOT NULL REFERENCES players (player_id),
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS news (
  news_id @ID@,
  published BIGINT NOT NULL,
  title TEXT NOT NULL,
  body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS gifts (
  gift_id @ID@,
  player_id TEXT NOT NULL,
  gift TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS flags (
  player_id TEXT NOT NULL,
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS commands (
  command_id @ID@,
  player_id TEXT NOT NULL,
  name TEXT NOT NULL,
  data TEXT NOT NULL,
  delivered INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS analytics_events (
  row_id @ID@,
  player_id TEXT NOT NULL,
  event_id TEXT,
  received BIGINT NOT NULL,
  event TEXT NOT NULL,
  UNIQUE (player_id, event_id));
CREATE INDEX IF NOT EXISTS commands_by_player ON commands (player_id, delivered, command_id);
CREATE INDEX IF NOT EXISTS gifts_by_player ON gifts (player_id, gift_id);
CREATE INDEX IF NOT EXISTS players_by_stars ON players (stars_x10);
)";
    // Each search starts from the beginning again, so identityColumn must not contain the marker
    // itself or the loop would not end. The 4 is the marker's length.
    for (size_t at = schema.find("@ID@"); at != std::string::npos; at = schema.find("@ID@"))
        schema.replace(at, 4, identityColumn);
    return schema;
}

// The columns not named take their defaults: not blocked, no stars, no login and no upload yet. A
// player id that exists already breaks the primary key, as no ON CONFLICT absorbs it.
void BackendStore::CreatePlayer(const std::string& playerId, int64_t now) {
    Execute("INSERT INTO players (player_id, created) VALUES ($1, $2)", {playerId, now});
}

std::optional<std::string> BackendStore::FindCredential(const std::string& kind, const std::string& key) {
    auto rows = Query("SELECT player_id FROM credentials WHERE kind = $1 AND credential = $2", {kind, key});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

bool BackendStore::AddCredential(const std::string& kind, const std::string& key, const std::string& playerId) {
    // DO NOTHING changes no row when the pair exists, so the count is 0 and the answer false, even
    // if the credential already belongs to this same player.
    return Execute("INSERT INTO credentials (kind, credential, player_id) VALUES ($1, $2, $3) "
                   "ON CONFLICT (kind, credential) DO NOTHING",
                   {kind, key, playerId}) == 1;
}

void BackendStore::PutCredential(const std::string& kind, const std::string& key, const std::string& playerId) {
    // Here excluded is the row the insert tried to add, so an existing credential takes the new
    // player id. The former player's account, sections and other credentials stay as they are.
    Execute("INSERT INTO credentials (kind, credential, player_id) VALUES ($1, $2, $3) "
            "ON CONFLICT (kind, credential) DO UPDATE SET player_id = excluded.player_id",
            {kind, key, playerId});
}

void BackendStore::SetLastLogin(const std::string& playerId, const std::string& deviceId, int64_t now) {
    // Parameters are matched by number, not by their place in the text: $1 is the player id though
    // it stands last. An unknown player changes no row, and the caller is not told.
    Execute("UPDATE players SET last_login = $2, last_login_device = $3 WHERE player_id = $1",
            {playerId, now, deviceId});
}

std::optional<BackendStore::PlayerState> BackendStore::GetPlayer(const std::string& playerId) {
    auto rows = Query("SELECT blocked, stars_x10, last_upload, last_login_device FROM players WHERE player_id = $1",
                      {playerId});
    if (rows.empty()) return std::nullopt;
    // The members are filled by position, so the SELECT list has to keep the order of
    // PlayerState's fields.
    return PlayerState{ToInt(rows[0][0]) != 0, ToInt(rows[0][1]), ToInt(rows[0][2]), rows[0][3]};
}

void BackendStore::AddTicket(const std::string& ticketDigest, const std::string& playerId, int64_t now) {
    // Adds to the player's earlier tickets and does not replace them, so one player can hold
    // several. FindTicket compares the stored text exactly, so both need the digest made in the
    // same way.
    Execute("INSERT INTO tickets (ticket_digest, player_id, created) VALUES ($1, $2, $3)",
            {ticketDigest, playerId, now});
}

std::optional<std::string> BackendStore::FindTicket(const std::string& ticketDigest) {
    auto rows = Query("SELECT player_id FROM tickets WHERE ticket_digest = $1", {ticketDigest});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void BackendStore::PutSection(const std::string& playerId, const std::string& name, const std::string& value) {
    // Replaces this one section; sections that are not written again keep their old value.
    Execute("INSERT INTO sections (player_id, name, value) VALUES ($1, $2, $3) "
            "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
            {playerId, name, value});
}

BackendStore::Sections BackendStore::GetSections(const std::string& playerId) {
    Sections sections;
    // Query answers its rows by value, so the loop owns them and may move the texts out instead of
    // copying.
    for (auto& row : Query("SELECT name, value FROM sections WHERE player_id = $1 ORDER BY name", {playerId}))
        sections.emplace_back(std::move(row[0]), std::move(row[1]));
    return sections;
}

void BackendStore::SetCopyState(const std::string& playerId, bool blocked, int64_t starsX10, int64_t uploaded) {
    Execute("UPDATE players SET blocked = $2, stars_x10 = $3, last_upload = $4 WHERE player_id = $1",
            {playerId, int64_t(blocked ? 1 : 0), starsX10, uploaded});
}

int64_t BackendStore::PlayerCount() {
    auto rows = Query("SELECT COUNT(*) FROM players", {});
    return rows.empty() ? 0 : ToInt(rows[0][0]);
}

std::vector<std::pair<int64_t, int64_t>> BackendStore::PlayersPerStars() {
    std::vector<std::pair<int64_t, int64_t>> counts;
    // Integer division drops the tenths: stored values 30 and 37 both count under 3 stars, 42
    // under 4. A star count that no player has is left out, not listed with 0.
    for (auto& row : Query("SELECT stars_x10 / 10 AS stars, COUNT(*) FROM players GROUP BY stars_x10 / 10 "
                           "ORDER BY stars_x10 / 10",
                           {}))
        counts.emplace_back(ToInt(row[0]), ToInt(row[1]));
    return counts;
}

void BackendStore::AddNews(int64_t published, const std::string& title, const std::string& body) {
    Execute("INSERT INTO news (published, title, body) VALUES ($1, $2, $3)", {published, title, body});
}

std::vector<BackendStore::NewsItem> BackendStore::LatestNews(int count) {
    std::vector<NewsItem> items;
    // Items published at the same tick are ordered by id, the later one first, so the order and
    // the cut at LIMIT stay the same from call to call.
    for (auto& row : Query("SELECT news_id, published, title, body FROM news "
                           "ORDER BY published DESC, news_id DESC LIMIT $1",
                           {int64_t(count)}))
        items.push_back(NewsItem{ToInt(row[0]), ToInt(row[1]), std::move(row[2]), std::move(row[3])});
    return items;
}

void BackendStore::AddGift(const std::string& playerId, const std::string& giftJson) {
    Execute("INSERT INTO gifts (player_id, gift) VALUES ($1, $2)", {playerId, giftJson});
}

std::vector<std::string> BackendStore::Gifts(const std::string& playerId) {
    std::vector<std::string> gifts;
    for (auto& row : Query("SELECT gift FROM gifts WHERE player_id = $1 ORDER BY gift_id", {playerId}))
        gifts.push_back(std::move(row[0]));
    return gifts;
}

void BackendStore::SetFlag(const std::string& playerId, const std::string& name, const std::string& value) {
    Execute("INSERT INTO flags (player_id, name, value) VALUES ($1, $2, $3) "
            "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
            {playerId, name, value});
}

// The empty id sorts before any other text, so descending order puts the player's own row on top
// and LIMIT 1 drops the general one. With "on" for the player and "off" for everybody the answer
// is "on"; without the player's row it is "off".
std::optional<std::string> BackendStore::Flag(const std::string& playerId, const std::string& name) {
    // The player's own value first, then the one for everybody.
    auto rows = Query("SELECT value FROM flags WHERE name = $2 AND (player_id = $1 OR player_id = '') "
                      "ORDER BY player_id DESC LIMIT 1",
                      {playerId, name});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void BackendStore::QueueCommand(const std::string& playerId, const std::string& name, const std::string& data) {
    Execute("INSERT INTO commands (player_id, name, data) VALUES ($1, $2, $3)", {playerId, name, data});
}

std::optional<BackendStore::Command> BackendStore::TakeCommand(const std::string& playerId) {
    // The update counts only while delivered is still 0. If two services both select command 7,
    // one changes the row and returns it; the other changes nothing and goes round to select the
    // next, say 8. The loop ends with a command won or none left.
    for (;;) {
        auto rows = Query("SELECT command_id, name, data FROM commands WHERE player_id = $1 AND delivered = 0 "
                          "ORDER BY command_id LIMIT 1",
                          {playerId});
        if (rows.empty()) return std::nullopt;
        const int64_t id = ToInt(rows[0][0]);
        // Another service may have taken it since the select.
        if (Execute("UPDATE commands SET delivered = 1 WHERE command_id = $1 AND delivered = 0", {id}) == 1)
            return Command{id, std::move(rows[0][1]), std::move(rows[0][2])};
    }
}

bool BackendStore::AddAnalyticsEvent(const std::string& playerId, const std::optional<std::string>& eventId,
                                     int64_t received, const std::string& event) {
    // Without an id nothing tells a resent event from a new one: each is kept.
    if (!eventId)
        return Execute("INSERT INTO analytics_events (player_id, event_id, received, event) VALUES ($1, NULL, $2, $3)",
                       {playerId, received, event}) == 1;
    // The first event stored under an id stays and a resend changes no row: "e1" sent twice
    // answers true, then false. The same id from another player is a separate event.
    return Execute("INSERT INTO analytics_events (player_id, event_id, received, event) VALUES ($1, $2, $3, $4) "
                   "ON CONFLICT (player_id, event_id) DO NOTHING",
                   {playerId, *eventId, received, event}) == 1;
}

int64_t BackendStore::AnalyticsEventCount(const std::string& playerId) {
    auto rows = Query("SELECT COUNT(*) FROM analytics_events WHERE player_id = $1", {playerId});
    return rows.empty() ? 0 : ToInt(rows[0][0]);
}

// Runs two more queries for each player, so 10 players take 21. Players come oldest first, with
// the id settling equal creation times, so the list keeps a steady order.
std::vector<BackendStore::PlayerSummary> BackendStore::Players() {
    std::vector<PlayerSummary> players;
    for (auto& row : Query("SELECT player_id, last_upload FROM players ORDER BY created, player_id", {})) {
        PlayerSummary summary;
        summary.playerId = row[0];
        summary.lastUpload = ToInt(row[1]);
        for (auto& c : Query("SELECT kind, credential FROM credentials WHERE player_id = $1 ORDER BY kind, credential",
                             {summary.playerId}))
            summary.credentials.push_back(c[0] + ":" + c[1]);
        for (auto& s : Query("SELECT name FROM sections WHERE player_id = $1 ORDER BY name", {summary.playerId}))
            summary.sections.push_back(s[0]);
        players.push_back(std::move(summary));
    }
    return players;
}

std::vector<std::pair<std::string, int64_t>> BackendStore::TableSizes() {
    std::vector<std::pair<std::string, int64_t>> sizes;
    // The names come from the fixed list above, never from outside.
    for (const char* table : tables) {
        // A table name cannot be passed as a $ parameter, so it is joined into the text.
        auto rows = Query(std::string("SELECT COUNT(*) FROM ") + table, {});
        sizes.emplace_back(table, rows.empty() ? 0 : ToInt(rows[0][0]));
    }
    return sizes;
}

} // namespace vellora
