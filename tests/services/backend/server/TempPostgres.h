#pragma once
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <pqxx/pqxx>

namespace vellora::test {

// A PostgreSQL server of its own for the tests: initdb into a temp
// directory, pg_ctl on a unix socket there (no TCP port), stopped by its pid.
// As root both run as the `postgres` user, since initdb refuses root.
// Unavailable, with the reason, where the binaries are missing.
class TempPostgres {
public:
    // One server for the whole test program, started at first use.
    static TempPostgres& Shared() {
        static TempPostgres server(false);
        return server;
    }
    // durable: every commit synced to disk, as a real server does (tests skip it).
    explicit TempPostgres(bool durable) { Start(durable); }
    TempPostgres(const TempPostgres&) = delete;
    TempPostgres& operator=(const TempPostgres&) = delete;

    bool Available() const { return pid_ > 0; }
    // No PostgreSQL on this machine: the only reason to skip.
    bool Missing() const { return missing_; }
    const std::string& Reason() const { return reason_; }

    // A fresh, empty database; answers its postgresql:// address.
    std::string NewDatabase() {
        static std::atomic<int> next{0};
        const std::string name = "vellora_" + std::to_string(getpid()) + "_" + std::to_string(++next);
        pqxx::connection admin(Address("postgres"));
        pqxx::nontransaction work(admin);
        work.exec("CREATE DATABASE " + name);
        return Address(name);
    }
    std::string Address(const std::string& database) const {
        return "postgresql:///" + database + "?host=" + dir_.string() + "&user=postgres";
    }

    ~TempPostgres() {
        if (pid_ > 0) {
            // Fast shutdown, waited for within a bound.
            kill(pid_, SIGINT);
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (kill(pid_, 0) == 0 && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

private:
    void Start(bool durable) {
        const std::string bin = FindBinaries();
        if (bin.empty()) {
            missing_ = true;
            reason_ = "PostgreSQL's initdb and pg_ctl were not found (pg_config --bindir, /usr/lib/postgresql/*/bin): "
                      "the PostgreSQL cases are skipped";
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "vellora-pg-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            reason_ = "no temp directory";
            return;
        }
        dir_ = pattern;
        std::string runAs;
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (!user) {
                missing_ = true;
                reason_ = "running as root without a postgres user to run PostgreSQL: the PostgreSQL cases are skipped";
                return;
            }
            if (chown(dir_.c_str(), user->pw_uid, user->pw_gid) != 0) {
                reason_ = "cannot hand the temp directory to the postgres user";
                return;
            }
            runAs = "runuser -u postgres -- ";
        }
        const std::string data = (dir_ / "data").string();
        // The server writes its own log as its user; the commands' output goes beside it.
        const std::string log = (dir_ / "commands.log").string();
        const std::string init = runAs + bin + "/initdb -D " + data +
                                 " -U postgres --auth=trust --locale=C --encoding=UTF8 -N > " + log + " 2>&1";
        const std::string start = runAs + bin + "/pg_ctl -D " + data + " -l " + (dir_ / "server.log").string() +
                                  " -w -t 30 -o \"-k " + dir_.string() + " -c listen_addresses=''" +
                                  (durable ? "" : " -c fsync=off") + "\" start >> " + log + " 2>&1";
        if (std::system(init.c_str()) != 0 || std::system(start.c_str()) != 0) {
            reason_ = "PostgreSQL did not start; see " + log;
            dir_.clear(); // kept for its log
            return;
        }
        std::ifstream pidFile(data + "/postmaster.pid");
        pidFile >> pid_;
    }

    static std::string FindBinaries() {
        std::string bin;
        if (FILE* pipe = popen("pg_config --bindir 2>/dev/null", "r")) {
            char buffer[512] = {};
            if (fgets(buffer, sizeof buffer, pipe)) bin = buffer;
            pclose(pipe);
            while (!bin.empty() && (bin.back() == '\n' || bin.back() == '\r')) bin.pop_back();
        }
        auto usable = [](const std::string& b) {
            return !b.empty() && std::filesystem::exists(b + "/initdb") && std::filesystem::exists(b + "/pg_ctl");
        };
        if (usable(bin)) return bin;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
            if (usable((entry.path() / "bin").string())) return (entry.path() / "bin").string();
        return {};
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string reason_;
    bool missing_ = false;
};

} // namespace vellora::test
