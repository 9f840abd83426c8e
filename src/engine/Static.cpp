#include "engine/Static.h"

namespace vellora::engine::detail {
namespace {
// Constant-initialised, so statics of any static initialiser can link in.
constinit StaticNode* head = nullptr;
} // namespace

StaticNode::StaticNode() {
    staticNext_ = head;
    if (head) head->staticPrev_ = this;
    head = this;
}

StaticNode::~StaticNode() {
    if (staticPrev_) staticPrev_->staticNext_ = staticNext_;
    else if (head == this) head = staticNext_;
    if (staticNext_) staticNext_->staticPrev_ = staticPrev_;
}

void StaticNode::RestoreAll() {
    for (StaticNode* s = head; s; s = s->staticNext_) s->RestoreInitialValue();
}

} // namespace vellora::engine::detail
