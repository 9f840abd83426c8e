// Load on the game-backend service over loopback: N clients, each running
// login + upload + comparison a fixed number of times through the game's
// HTTP client, against SQLite and PostgreSQL behind one or two service
// processes. One bounded run; prints requests per second and latencies.
//
//   build/dev/bench/vellora_backend_bench [--clients N] [--rounds R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/MainThreadDispatcher.h"
#include "engine/net/curl/CurlHttpClient.h"
#include "services/backend/HttpBackendClient.h"
#include "services/backend/server/ServiceProcess.h"
#include "services/backend/server/TempPostgres.h"

namespace {

using namespace vellora;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The totals of one run, shared by reference between all its clients. Nothing locks them, so the
// answers must be handled on a single thread.
struct Result {
    int requests = 0, errors = 0;
    double seconds = 0;
    // Successful requests only; a failed one counts in requests and errors but adds no latency.
    std::vector<double> latenciesMs;
};

// One client's chain of rounds; every answer starts the next request.
class LoadClient {
public:
    // Holds on to the result by reference, so the result must outlive the client's last answer.
    LoadClient(const std::string& url, int index, int rounds, Result& result)
        : client_(std::make_shared<engine::CurlHttpClient>(), url), device_("bench-" + std::to_string(index)),
          rounds_(rounds), result_(result) {
        // A cloud copy the size of a played game: three worlds and the records.
        std::string world(6000, 'w');
        // "Data" is itself JSON, dumped to text so that it is a string like the values beside it.
        // The stars vary with the client: index 13 gives 10 * (13 % 12) = 10.
        upload_ = {{"Data", json{{"TotalCoins", "123456.5"}, {"StarsX10", 10 * (index % 12)}}.dump()},
                   {"World1", world},
                   {"World2", world},
                   {"World3", world},
                   {"Inventory", std::string(800, 'i')},
                   {"Statistics", std::string(400, 's')}};
    }
    void Start() { Login(); }
    // True after the last round and also after a failure, so it doesn't mean success.
    bool Done() const { return done_; }

private:
    template <class Then>
    auto Timed(Then then) {
        // Taken while the request's arguments are being built, so the latency runs from just
        // before the call until its answer is handled here.
        const auto start = Clock::now();
        // Generic, so one lambda fits the success callback of each request whatever the answer's
        // type. It captures this, so the client must not move; Run keeps each one behind a
        // unique_ptr.
        return [this, start, then](const auto&...) {
            result_.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            ++result_.requests;
            then();
        };
    }
    // An error ends this client's chain: no further request is started, and the remaining rounds
    // are dropped.
    auto Failed() {
        return [this](const IBackendClient::Error&) {
            ++result_.errors;
            ++result_.requests;
            done_ = true;
        };
    }
    void Login() {
        // Tested on each return from Compare() as well as at the start. With rounds_ = 2 the calls
        // see 0, 1 and 2; the third stops, after two full rounds or six requests.
        if (round_++ == rounds_) {
            done_ = true;
            return;
        }
        client_.LoginWithAndroidDeviceId({device_, "Linux", "bench", true}, Timed([this] { Upload(); }), Failed());
    }
    void Upload() {
        client_.ExecuteCloudScript({"updateUserData", {{"Data", upload_}}}, Timed([this] { Compare(); }), Failed());
    }
    void Compare() {
        client_.ExecuteCloudScript({"initialDataComparison", {{"TotalCoins", 1000.0}, {"DeviceID", device_}}},
                                   Timed([this] { Login(); }), Failed());
    }

    HttpBackendClient client_;
    std::string device_;
    int rounds_, round_ = 0;
    bool done_ = false;
    json upload_;
    Result& result_;
};

// Deals the clients out over the addresses in turn: with two addresses, even indices go to the
// first and odd ones to the second. urls must not be empty, as its size is the divisor.
Result Run(const std::vector<std::string>& urls, int clients, int rounds) {
    Result result;
    std::vector<std::unique_ptr<LoadClient>> load;
    for (int i = 0; i < clients; ++i)
        load.push_back(std::make_unique<LoadClient>(urls[i % urls.size()], i, rounds, result));
    const auto start = Clock::now();
    for (auto& c : load) c->Start();
    // Bounds the run, so a client whose answer never comes can't keep the loop going.
    const auto deadline = start + std::chrono::minutes(5);
    while (!std::all_of(load.begin(), load.end(), [](auto& c) { return c->Done(); }) && Clock::now() < deadline) {
        // Handling an answer is what starts the next request, so the loop must keep draining; it
        // yields only when there was nothing to drain.
        if (engine::MainThreadDispatcher::Drain() == 0) std::this_thread::yield();
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

// Takes its own copy because it sorts the latencies.
void Report(const char* name, Result r) {
    std::sort(r.latenciesMs.begin(), r.latenciesMs.end());
    // The value at index q * n, cut to a whole number and capped at the last. For 960 latencies
    // p50 reads index 480 and p99 index 950; with none at all it gives 0.
    auto at = [&](double q) {
        return r.latenciesMs.empty()
                   ? 0.0
                   : r.latenciesMs[std::min(r.latenciesMs.size() - 1, size_t(q * r.latenciesMs.size()))];
    };
    std::printf("%-22s %6d requests %3d errors %8.1f req/s  p50 %6.2f ms  p99 %6.2f ms\n", name, r.requests, r.errors,
                r.requests / r.seconds, at(0.5), at(0.99));
}

} // namespace

int main(int argc, char** argv) {
    int clients = 8, rounds = 40;
    // Reads name and value in pairs. A last name without a value is ignored, and an unknown name
    // is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        // atoi gives 0 for text that is no number, so "--clients abc" runs one client.
        if (name == "--clients") clients = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    std::printf("%d clients x %d rounds of login + upload + comparison\n", clients, rounds);
    std::string pattern = (std::filesystem::temp_directory_path() / "vellora-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so the path can be taken from pattern
    // only afterwards.
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dir = pattern;
    {
        const std::string file = (dir / "one.sqlite").string();
        test::ServiceProcess one(file);
        Report("SQLite, 1 process", Run({one.Url()}, clients, rounds));
    }
    {
        const std::string file = (dir / "two.sqlite").string();
        // Both get the same file, so the two services share one database.
        test::ServiceProcess a(file), b(file);
        Report("SQLite, 2 processes", Run({a.Url(), b.Url()}, clients, rounds));
    }
    test::TempPostgres postgres(true);
    // Without PostgreSQL the reason is printed and the run still ends normally, with the SQLite
    // figures and the cleanup.
    if (postgres.Missing() || !postgres.Available()) {
        std::printf("PostgreSQL: %s\n", postgres.Reason().c_str());
    } else {
        {
            test::ServiceProcess one(postgres.NewDatabase());
            Report("PostgreSQL, 1 process", Run({one.Url()}, clients, rounds));
        }
        const std::string db = postgres.NewDatabase();
        test::ServiceProcess a(db), b(db);
        Report("PostgreSQL, 2 processes", Run({a.Url(), b.Url()}, clients, rounds));
    }
    std::filesystem::remove_all(dir);
    return 0;
}
