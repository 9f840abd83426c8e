#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vellora {

// What the game backend keeps: accounts and their credentials, tickets, the
// cloud copy by section, news, gifts, flags, queued commands and analytics
// events. One schema and one set of parameterised statements ($1, $2 …)
// for every database; an implementation only runs them. Times are 100 ns
// ticks of UTC. Every method runs inside the caller's transaction.
class BackendStore {
public:
    // Another writer holds the data (busy database, concurrent insert): the
    // transaction may succeed when run again.
    struct Conflict : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct PlayerState {
        bool blocked = false;
        int64_t starsX10 = 0;
        int64_t lastUpload = 0; // 0: never
        std::string lastLoginDevice;
    };
    struct NewsItem {
        int64_t id = 0;
        int64_t published = 0;
        std::string title;
        std::string body;
    };
    struct Command {
        int64_t id = 0;
        std::string name;
        std::string data; // JSON object text; empty: the stored copy
    };
    struct PlayerSummary {
        std::string playerId;
        std::vector<std::string> credentials; // "kind:key"
        std::vector<std::string> sections;
        int64_t lastUpload = 0;
    };
    using Sections = std::vector<std::pair<std::string, std::string>>;

    virtual ~BackendStore() = default;

    // Runs work in one transaction: committed when it returns, rolled back
    // when it throws (and the exception passed on).
    template <class Work>
    auto Transaction(Work&& work) -> decltype(work()) {
        Begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Commit();
            } else {
                auto result = work();
                Commit();
                return result;
            }
        } catch (...) {
            Rollback();
            throw;
        }
    }

    void CreatePlayer(const std::string& playerId, int64_t now);
    std::optional<std::string> FindCredential(const std::string& kind, const std::string& key);
    // Gives a new credential to the player; false when another writer gave it first.
    bool AddCredential(const std::string& kind, const std::string& key, const std::string& playerId);
    // Points the credential at the player, taking it from another one.
    void PutCredential(const std::string& kind, const std::string& key, const std::string& playerId);
    void SetLastLogin(const std::string& playerId, const std::string& deviceId, int64_t now);
    std::optional<PlayerState> GetPlayer(const std::string& playerId);

    void AddTicket(const std::string& ticketDigest, const std::string& playerId, int64_t now);
    std::optional<std::string> FindTicket(const std::string& ticketDigest);

    void PutSection(const std::string& playerId, const std::string& name, const std::string& value);
    Sections GetSections(const std::string& playerId);
    void SetCopyState(const std::string& playerId, bool blocked, int64_t starsX10, int64_t uploaded);
    int64_t PlayerCount();
    // Players per whole star count (stars x 10 / 10), lowest first.
    std::vector<std::pair<int64_t, int64_t>> PlayersPerStars();

    void AddNews(int64_t published, const std::string& title, const std::string& body);
    std::vector<NewsItem> LatestNews(int count);

    void AddGift(const std::string& playerId, const std::string& giftJson);
    std::vector<std::string> Gifts(const std::string& playerId);

    // playerId "" sets the value for every player without one of their own.
    void SetFlag(const std::string& playerId, const std::string& name, const std::string& value);
    std::optional<std::string> Flag(const std::string& playerId, const std::string& name);

    void QueueCommand(const std::string& playerId, const std::string& name, const std::string& data);
    // The oldest undelivered command, marked delivered; each goes out once
    // even with several services on one database.
    std::optional<Command> TakeCommand(const std::string& playerId);

    // Keeps one event (JSON object text) once per player and event id; false
    // when that id was stored before. Events without an id are all kept.
    bool AddAnalyticsEvent(const std::string& playerId, const std::optional<std::string>& eventId, int64_t received,
                           const std::string& event);
    // Events stored for the player.
    int64_t AnalyticsEventCount(const std::string& playerId);

    std::vector<PlayerSummary> Players();
    // Rows of every table, in schema order: a cheap fingerprint of the whole store.
    std::vector<std::pair<std::string, int64_t>> TableSizes();

protected:
    using Value = std::variant<int64_t, std::string>;
    using Row = std::vector<std::string>;

    // The tables; identityColumn is the database's spelling of an
    // auto-numbered primary key.
    static std::string Schema(const std::string& identityColumn);

    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params) = 0;
    // Answers the number of rows changed.
    virtual int64_t Execute(const std::string& sql, const std::vector<Value>& params) = 0;
};

} // namespace vellora
