#pragma once

namespace vellora::engine::detail {

// Links every live object of class Node into one list, so that a class can
// reach all its instances (every event, every Static). The head is
// constant-initialised: objects made by any static initialiser can link in.
//
//   class EventBase : public InstanceList<EventBase> { ... };
//   ForEachInstance([](EventBase& e) { e.Clear(); });   // in EventBase
template <class Node>
class InstanceList {
public:
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

protected:
    // Newest first.
    template <class F>
    static void ForEachInstance(F&& f) {
        for (InstanceList* n = head_; n; n = n->listNext_) f(static_cast<Node&>(*n));
    }

    // For an object that is only a copy of a listed one's value.
    struct Unlisted {};

    InstanceList() {
        listNext_ = head_;
        if (head_) head_->listPrev_ = this;
        head_ = this;
    }
    explicit InstanceList(Unlisted) {}
    ~InstanceList() {
        if (listPrev_) listPrev_->listNext_ = listNext_;
        else if (head_ == this) head_ = listNext_;
        if (listNext_) listNext_->listPrev_ = listPrev_;
    }

private:
    static constinit inline InstanceList* head_ = nullptr;
    InstanceList* listPrev_ = nullptr;
    InstanceList* listNext_ = nullptr;
};

} // namespace vellora::engine::detail
