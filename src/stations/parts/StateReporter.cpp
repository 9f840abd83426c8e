#include "stations/parts/StateReporter.h"

#include <utility>

namespace vellora {

engine::Static<StateReporter::Settings> StateReporter::defaults;

StateReporter::StateReporter(engine::Component* host, std::function<void()> report)
    : host_(host), report_(std::move(report)) {}

void StateReporter::Play(float seconds) {
    switch (mode) {
    case ViewReportMode::AtOnce: Deliver(); return;
    case ViewReportMode::ByHand: ++waiting_; return;
    case ViewReportMode::AfterDuration:
        if (!(seconds > 0.0f)) {
            Deliver();
            return;
        }
        // The timer dies with the view, and the report with it.
        if (host_->Invoke(engine::Bind(host_,
                                       [this] {
                                           --timing_;
                                           Deliver();
                                       }),
                          seconds))
            ++timing_;
        return;
    }
}

bool StateReporter::ReportNext() {
    if (waiting_ <= 0) return false;
    --waiting_;
    Deliver();
    return true;
}

int StateReporter::ReportAll() {
    // Only those waiting now: a report may make the handler tell the next state.
    const int count = waiting_;
    for (int i = 0; i < count; ++i) ReportNext();
    return count;
}

void StateReporter::Deliver() {
    ++reported_;
    if (report_) report_();
}

} // namespace vellora
