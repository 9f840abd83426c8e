#include "engine/Event.h"

namespace vellora::engine {
namespace {
// Constant-initialised, so events of any static initialiser can link in.
constinit EventBase* head = nullptr;
} // namespace

EventBase::EventBase() {
    next_ = head;
    if (head) head->prev_ = this;
    head = this;
}

EventBase::~EventBase() {
    if (prev_) prev_->next_ = next_;
    else if (head == this) head = next_;
    if (next_) next_->prev_ = prev_;
}

void EventBase::ClearAll() {
    for (EventBase* e = head; e; e = e->next_) e->Clear();
}

} // namespace vellora::engine
