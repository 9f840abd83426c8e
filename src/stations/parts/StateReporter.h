#pragma once
#include <functional>

#include "engine/Static.h"
#include "engine/scene/Component.h"
#include "stations/parts/ViewReportMode.h"

namespace vellora {

// How a station view answers the states its handler tells it to play, while
// the view only stands in for its animation. Each view owns one per channel
// (the carrier view one per leg) and calls Play once for every state it is
// told; each Play gives exactly one report, however the calls interleave: a
// later state never cancels or merges the report of an earlier one, as a
// real animation that runs to its end would not.
//
//   AtOnce         the report runs inside Play, so inside the handler's
//                  SetState call. Handlers clear their ready flag before they
//                  call SetState, so this report counts for the new state.
//   AfterDuration  the report runs once `seconds` have passed on the game
//                  clock (an engine timer on the view, first checked in the
//                  next frame, run after the frame's updates); no time (0,
//                  negative, not a number) reports at once, as the views do
//                  for Wait. The default, and what the running game uses.
//   ByHand         the report waits until ReportNext or ReportAll releases
//                  it, oldest first. Nothing is reported by itself.
//
// A view destroyed before its timed report drops it; a report whose handler
// is gone does nothing (the handler's callback is weakly bound).
//
// In a handler test, before the handler initialises its view:
//   view->reports.mode = ViewReportMode::ByHand;   // or StateReporter::defaults.mode for every new view
//   ... the handler calls SetState ...
//   EXPECT_EQ(view->reports.waiting(), 1);
//   view->reports.ReportNext();
class StateReporter {
public:
    struct Settings {
        ViewReportMode mode = ViewReportMode::AfterDuration;
        // Whether views keep the list of calls they were told (tests only:
        // the running game would grow it for ever).
        bool recordCalls = false;
    };
    // What views created from now on start with; put back after every test.
    static engine::Static<Settings> defaults;

    // `report` is what a finished state calls: the view's ReportStateDone.
    StateReporter(engine::Component* host, std::function<void()> report);
    StateReporter(const StateReporter&) = delete;
    StateReporter& operator=(const StateReporter&) = delete;

    ViewReportMode mode = defaults.mode;

    // One state told to the view, lasting `seconds`: one report, as the mode says.
    void Play(float seconds);

    // ByHand: reports the oldest waiting state. False when none waits.
    bool ReportNext();
    // Reports every state waiting now, oldest first; the number reported.
    int ReportAll();

    // States waiting to be reported by hand.
    int waiting() const { return waiting_; }
    // Timed reports not yet due.
    int timing() const { return timing_; }
    // Reports given so far.
    int reported() const { return reported_; }

private:
    void Deliver();

    engine::Component* host_;
    std::function<void()> report_;
    int waiting_ = 0;
    int timing_ = 0;
    int reported_ = 0;
};

} // namespace vellora
