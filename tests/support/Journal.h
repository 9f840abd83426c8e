/*
 * Keeps one list of text lines for the whole process, to which probe components append as the
 * engine calls them, so a test can compare the order of calls across several objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vellora::test {

// Lifecycle calls written as "name.Call" lines, for order checks.
inline std::vector<std::string>& Journal() {
    // Made at the first call; as the function is inline, every source file that includes it shares
    // this one list.
    static std::vector<std::string> lines;
    return lines;
}

// Copies the lines before clearing them, so a second call straight after returns an empty list.
inline std::vector<std::string> TakeJournal() {
    auto lines = Journal();
    Journal().clear();
    return lines;
}

// Records every lifecycle call under its object's name.
class Probe : public engine::Component {
public:
    // Only Update and LateUpdate heed this; set it false to keep per-frame lines out.
    bool recordUpdates = true;

protected:
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }
};

} // namespace vellora::test
