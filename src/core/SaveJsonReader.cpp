/*
 * Parses JSON text into a tree through an event-driven builder, then reads single values out of
 * that tree. The readers switch on the JSON type of a value and give nullopt when it does not fit
 * the wanted type. Numeric strings pass through ParseInt64 and ParseDouble, which is what lets the
 * builder keep some numbers as text without the numeric readers noticing. ToDecimal parses such
 * text directly, with no double in between. Dates are taken from strings only.
 */
#include "core/SaveJsonReader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "core/DoubleStringConverter.h"
#include "core/SaveNumberText.h"
#include "engine/WallClock.h"

namespace vellora {
namespace {

using Json = SaveJsonReader::Json;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the same characters, so it must not outlive the text behind it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Drops a leading "+", which from_chars does not take; "+-1" stays invalid.
bool StripPlus(std::string_view& s) {
    if (s.empty() || s.front() != '+') return true;
    s.remove_prefix(1);
    return s.empty() || s.front() != '-';
}

template <class T>
std::optional<T> IntegralFromDouble(double d) {
    // The bounds are exact powers of two, so the comparisons are exact.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    // 2^63 - 1 has no exact double and would round up to 2^63, so the upper limit is tested with
    // >= against the power of two instead of > against the maximum.
    constexpr double hi = -lo; // 2^31 or 2^63, one above the maximum
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined. 3.0 passes, 3.5 gives nullopt.
    if (!std::isfinite(d) || d < lo || d >= hi || std::trunc(d) != d) return std::nullopt;
    return static_cast<T>(d);
}

template <class T>
std::optional<T> ToIntegral(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer: {
        const int64_t i = v.get<int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(i);
    }
    case Json::value_t::number_unsigned: {
        const uint64_t u = v.get<uint64_t>();
        // Compared as unsigned, so a value of 2^63 or more cannot turn negative and slip through.
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    case Json::value_t::number_float: return IntegralFromDouble<T>(v.get<double>());
    case Json::value_t::string: {
        const auto& s = v.get_ref<const std::string&>();
        // Whole-number text is tried first because a double holds integers exactly only up to
        // 2^53. Text such as 5.0 or 1E3 fails here and is read by ParseDouble below, giving 5 and
        // 1000.
        if (auto i = SaveJsonReader::ParseInt64(s)) {
            if (*i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(*i);
        }
        if (auto d = SaveJsonReader::ParseDouble(s)) return IntegralFromDouble<T>(*d);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// Builds the tree as the library's own parser does, except that a fraction
// or exponent number whose value the save would write differently ("1.50",
// a 28-digit decimal) keeps its exact text as a string: numeric strings read
// as numbers everywhere, and a decimal then loses no digits.
class ExactDomBuilder {
public:
    explicit ExactDomBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    // Besides fractions and exponents, integers too large for 64 bits arrive here, since the
    // library falls back to a float for them; they keep their digits as a string when the texts
    // differ.
    bool number_float(Json::number_float_t value, const std::string& text) {
        scratch_.clear();
        SaveNumberText::AppendDouble(scratch_, value);
        return scratch_ == text ? Put(value) : Put(text);
    }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) {
        // The stack holds pointers into the tree. They stay valid because a container gets its
        // next element only after the child opened inside it has been closed and popped.
        stack_.push_back(Slot(Json::object()));
        return true;
    }
    bool key(std::string& name) {
        // Creates the member or finds the existing one, so with a repeated key the last value
        // wins.
        member_ = &(*stack_.back())[name];
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        stack_.push_back(Slot(Json::array()));
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        // The message is kept for Parse; returning false ends the parsing and makes sax_parse
        // return false.
        error_ = e.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    template <class V>
    bool Put(V&& value) {
        Slot(Json(std::forward<V>(value)));
        return true;
    }
    // Stores the value where the parser stands and returns it.
    Json* Slot(Json&& value) {
        // An empty stack means this is the root value. Otherwise an array on top takes it as a new
        // element, and an object takes it under the name last given to key().
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            // Appending may move the array's elements, so the address is taken only afterwards.
            top.push_back(std::move(value));
            return &top.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    // Belongs to the caller and must outlive the builder.
    Json& root_;
    std::vector<Json*> stack_;
    // Set by key() just before the value it names, and used only while an object is on top of the
    // stack.
    Json* member_ = nullptr;
    std::string scratch_;
    std::string error_;
};

} // namespace

SaveJsonReader::Parsed SaveJsonReader::Parse(std::string_view text) {
    Parsed p;
    try {
        // The tree grows in a local and is moved out only on success, so input that breaks off
        // halfway yields an error text and no partial tree.
        Json root;
        ExactDomBuilder builder(root);
        if (Json::sax_parse(text.begin(), text.end(), &builder)) p.value = std::move(root);
        else p.error = builder.Error();
    } catch (const std::exception& e) {
        p.value.reset();
        p.error = e.what();
    }
    return p;
}

// The pointer leads into the given object and is good only while that stays unchanged. A member
// that is present but null gives a pointer to a null value; nullptr means there is no such key or
// no object at all.
const Json* SaveJsonReader::Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<int32_t> SaveJsonReader::ToInt(const Json& v) { return ToIntegral<int32_t>(v); }
std::optional<int64_t> SaveJsonReader::ToInt64(const Json& v) { return ToIntegral<int64_t>(v); }

std::optional<double> SaveJsonReader::ToDouble(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer: return static_cast<double>(v.get<int64_t>());
    case Json::value_t::number_unsigned: return static_cast<double>(v.get<uint64_t>());
    case Json::value_t::number_float: {
        const double d = v.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    }
    case Json::value_t::string: return ParseDouble(v.get_ref<const std::string&>());
    default: return std::nullopt;
    }
}

std::optional<float> SaveJsonReader::ToFloat(const Json& v) {
    const auto d = ToDouble(v);
    // Checked before the cast, since a double beyond the float range has no defined conversion:
    // 1E39 gives nullopt.
    if (!d || std::fabs(*d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<bool> SaveJsonReader::ToBool(const Json& v) {
    // Stricter than the numeric readers: neither the number 1 nor the string true is accepted.
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

// Scalars become text; null, arrays and objects give nullopt.
std::optional<std::string> SaveJsonReader::ToText(const Json& v) {
    switch (v.type()) {
    case Json::value_t::string: return v.get<std::string>();
    case Json::value_t::number_integer: return std::to_string(v.get<int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(v.get<uint64_t>());
    case Json::value_t::number_float: return DoubleStringConverter::ToText(v.get<double>());
    case Json::value_t::boolean: return std::string(v.get<bool>() ? "True" : "False");
    default: return std::nullopt;
    }
}

std::optional<engine::DateTime> SaveJsonReader::ToDateTime(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    auto parsed = engine::DateTime::ParseRoundTrip(v.get_ref<const std::string&>(), 0);
    // A failed parse and dates of another kind are returned as they are; only local ones need the
    // shift below.
    if (!parsed || parsed->Kind() != engine::DateTimeKind::Local) return parsed;
    // Parsed with offset 0 the ticks are UTC; move them to the local time then.
    const int offset = engine::WallClock::Current().LocalOffsetMinutes(parsed->WithKind(engine::DateTimeKind::Utc));
    // The offset was asked for the date's own moment, not for now, so daylight saving then counts.
    // With 120 minutes, 10:00 UTC becomes 12:00 local.
    return engine::DateTime(parsed->Ticks() + offset * engine::TimeSpan::TicksPerMinute, engine::DateTimeKind::Local);
}

std::optional<engine::DateTime> SaveJsonReader::ToDateTime(const Json& v, int localOffsetMinutes) {
    if (!v.is_string()) return std::nullopt;
    // The caller's offset goes straight into the parse, so the result does not depend on the
    // device clock.
    return engine::DateTime::ParseRoundTrip(v.get_ref<const std::string&>(), localOffsetMinutes);
}

std::optional<int64_t> SaveJsonReader::ParseInt64(std::string_view text) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    int64_t value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must use up the whole text: 12abc and 12.5 are refused rather than read as 12.
    // Overflow is reported through ec.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> SaveJsonReader::ParseInt(std::string_view text) {
    const auto v = ParseInt64(text);
    // Parsed with 64 bits first, so 3000000000 is read correctly and then refused by this range
    // test.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<double> SaveJsonReader::ParseDouble(std::string_view text) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    // from_chars would take "inf" and "nan"; the save has no such numbers.
    const char first = s.front() == '-' && s.size() > 1 ? s[1] : s.front();
    // Lets .5 and -.5 through; a lone minus sign stays in first and is refused here.
    if (!((first >= '0' && first <= '9') || first == '.')) return std::nullopt;
    double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // A number too large for a double, such as 1E999, sets ec and gives nullopt instead of
    // infinity.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Decimal> SaveJsonReader::ToDecimal(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer: return Decimal::FromInt(v.get<int64_t>());
    // An unsigned value can exceed the int64_t range used above, so it travels as decimal text.
    case Json::value_t::number_unsigned: return Decimal::Parse(std::to_string(v.get<uint64_t>()));
    // Kept as a number only when this is its exact text (see Parse).
    case Json::value_t::number_float: return Decimal::Parse(SaveNumberText::Double(v.get<double>()));
    // Parsed without a double in between, which would keep only about 17 significant digits of a
    // 28-digit decimal.
    case Json::value_t::string: return Decimal::Parse(Trim(v.get_ref<const std::string&>()));
    default: return std::nullopt;
    }
}

} // namespace vellora
