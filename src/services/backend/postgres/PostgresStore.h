#pragma once
#include <memory>
#include <string>

#include "services/backend/BackendStore.h"

namespace vellora {

// The backend's data in PostgreSQL, for scale: tickets live in the database
// too, so any number of service processes share one database. One
// connection: callers run one transaction at a time.
class PostgresStore final : public BackendStore {
public:
    // A libpq connection string or postgresql:// address; throws
    // std::runtime_error when it cannot connect or create the tables.
    explicit PostgresStore(const std::string& connection);
    ~PostgresStore() override;

protected:
    void Begin() override;
    void Commit() override;
    void Rollback() override;
    std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params) override;
    int64_t Execute(const std::string& sql, const std::vector<Value>& params) override;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace vellora
