#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/boot/GameServices.h"
#include "services/attribution/IAttribution.h"

namespace vellora::test {

// Keeps every attribution event, and the start calls, in order.
class RecordingAttribution : public IAttribution {
public:
    struct Event {
        std::string name;
        Parameters parameters;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    std::vector<std::string> calls;
    std::string installId = "1234567890123-4567890";
    bool started = false;

    void Initialize(const std::string& developerKey) override { calls.push_back("Initialize " + developerKey); }
    void Start() override {
        calls.push_back("Start");
        started = true;
    }
    std::string InstallId() const override { return started ? installId : std::string(); }
    void SendEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }

    // A new recorder as the game's attribution layer.
    static std::shared_ptr<RecordingAttribution> Install() {
        auto recorder = std::make_shared<RecordingAttribution>();
        GameServices::Current().attribution = recorder;
        return recorder;
    }
    // The installed recorder; none installed: an empty one.
    static const RecordingAttribution& Installed() {
        static const RecordingAttribution none;
        auto* installed = dynamic_cast<RecordingAttribution*>(GameServices::Current().attribution.get());
        return installed ? *installed : none;
    }
    // The first value of a parameter of the first event of that name; empty when missing.
    std::string Parameter(const std::string& name, const std::string& key) const {
        for (const Event& e : events)
            if (e.name == name)
                for (const auto& [k, v] : e.parameters)
                    if (k == key) return v;
        return {};
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.name);
        return names;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name ? 1 : 0;
        return n;
    }
};

} // namespace vellora::test
