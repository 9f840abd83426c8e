#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace vellora {

// Streaming writer of the save's JSON text: compact, keys in the order the
// caller gives them, numbers in the save's own texts. The caller keeps the
// structure balanced (every Key inside an object is followed by one value).
class SaveJsonWriter {
public:
    explicit SaveJsonWriter(size_t reserveBytes = 0);

    SaveJsonWriter& BeginObject();
    SaveJsonWriter& EndObject();
    SaveJsonWriter& BeginArray();
    SaveJsonWriter& EndArray();
    SaveJsonWriter& Key(std::string_view name);
    // An integer map key: its decimal text.
    SaveJsonWriter& Key(int64_t key);

    SaveJsonWriter& Int(int64_t value);
    SaveJsonWriter& Bool(bool value);
    SaveJsonWriter& Null();
    // Quote, backslash and control characters escaped, the rest as it is;
    // invalid UTF-8 becomes U+FFFD so the file always parses.
    SaveJsonWriter& String(std::string_view value);
    // A coin amount: a string holding its 15-digit text.
    SaveJsonWriter& CoinString(double value);
    // Round-trip number forms; a value that is not finite is written as a
    // string ("NaN", "Infinity", "-Infinity") because JSON has no such number.
    SaveJsonWriter& Double(double value);
    SaveJsonWriter& Float(float value);
    // A decimal number given as its text ("-"? digits ("." digits)?), ".0"
    // added when it has no point. Any other text is written as 0.0.
    SaveJsonWriter& Decimal(std::string_view text);
    // The round-trip date-time text; a local value takes the offset of the
    // current wall clock at that time unless one is given.
    SaveJsonWriter& DateTime(const engine::DateTime& value);
    SaveJsonWriter& DateTime(const engine::DateTime& value, int localOffsetMinutes);

    const std::string& Text() const { return out_; }
    std::string Take();
    void Clear();
    // Every object and array that was begun has been ended.
    bool Balanced() const { return depth_ == 0; }

private:
    void Separate() {
        if (needComma_) out_ += ',';
    }
    void AppendEscaped(std::string_view s);

    std::string out_;
    int depth_ = 0;
    bool needComma_ = false;
};

} // namespace vellora
