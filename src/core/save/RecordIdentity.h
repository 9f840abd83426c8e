#pragma once
#include <cstdint>

namespace vellora {

// Tells one live record from every other: each record made, copied into or
// moved into gets a number no record had before, so a record found inside
// it once (a world, a dock) can be kept until the record is replaced. Never
// saved, and never reset: a number must not come back.
class RecordIdentity {
public:
    RecordIdentity() : value_(Next()) {}
    RecordIdentity(const RecordIdentity&) : value_(Next()) {}
    RecordIdentity& operator=(const RecordIdentity&) {
        value_ = Next();
        return *this;
    }
    uint64_t value() const { return value_; }

private:
    static uint64_t Next() {
        static uint64_t last = 0;
        return ++last;
    }
    uint64_t value_;
};

} // namespace vellora
