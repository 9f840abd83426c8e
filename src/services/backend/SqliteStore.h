#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "services/backend/BackendStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vellora {

// The backend's data in one SQLite file: the embedded default. Write-ahead
// log, full sync on commit (an acknowledged write survives a killed
// process), and a busy timeout so several processes may share the file.
// One connection: callers run one transaction at a time.
class SqliteStore final : public BackendStore {
public:
    static constexpr int BusyTimeoutMs = 5000;

    // Opens or creates the file and its tables; throws std::runtime_error
    // when it cannot.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

protected:
    void Begin() override;
    void Commit() override;
    void Rollback() override;
    std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params) override;
    int64_t Execute(const std::string& sql, const std::vector<Value>& params) override;

private:
    sqlite3_stmt* Prepare(const std::string& sql, const std::vector<Value>& params);
    void Run(const char* sql);
    [[noreturn]] void Fail(int code, const std::string& what);

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

} // namespace vellora
