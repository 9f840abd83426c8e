#include "core/save/SaveJsonReader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/save/DoubleStringConverter.h"
#include "core/save/SaveNumberText.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace {

using Json = SaveJsonReader::Json;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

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
    constexpr double hi = -lo; // 2^31 or 2^63, one above the maximum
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
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    case Json::value_t::number_float: return IntegralFromDouble<T>(v.get<double>());
    case Json::value_t::string: {
        const auto& s = v.get_ref<const std::string&>();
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
//
// Objects are built bottom-up: a finished member is moved into its object
// once, where filling the object in place would copy whole subtrees each
// time the object's storage grows.
class ExactDomBuilder {
public:
    explicit ExactDomBuilder(Json& root) : root_(root) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        scratch_.clear();
        SaveNumberText::AppendDouble(scratch_, value);
        return scratch_ == text ? Add(Json(value)) : Add(Json(text));
    }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) {
        open_.push_back(Open{true, {}, {}, {}});
        return true;
    }
    bool key(std::string& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        Json object = ToObject(open_.back().members);
        open_.pop_back();
        return Add(std::move(object));
    }
    bool start_array(std::size_t) {
        open_.push_back(Open{false, {}, {}, {}});
        return true;
    }
    bool end_array() {
        Json array = Json::array();
        array.get_ref<Json::array_t&>() = std::move(open_.back().items);
        open_.pop_back();
        return Add(std::move(array));
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& e) {
        error_ = e.what();
        errorId_ = e.id;
        errorEnd_ = position;
        errorToken_ = lastToken;
        return false;
    }

    const std::string& Error() const { return error_; }
    // A number too large for a double ("1e400"): its text ends at ErrorEnd.
    bool NumberOverflow() const { return errorId_ == 406; }
    size_t ErrorEnd() const { return errorEnd_; }
    const std::string& ErrorToken() const { return errorToken_; }

private:
    struct Open {
        bool object;
        std::string key; // of the member being read
        std::vector<std::pair<std::string, Json>> members;
        Json::array_t items;
    };

    bool Add(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Open& top = open_.back();
        if (top.object) top.members.emplace_back(std::move(top.key), std::move(value));
        else top.items.push_back(std::move(value));
        return true;
    }

    // A repeated key keeps its first place and its last value, as with the
    // library's parser.
    static Json ToObject(std::vector<std::pair<std::string, Json>>& members) {
        Json object = Json::object();
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(members.size()); // no reallocation: the index's views stay valid
        constexpr size_t LinearUpTo = 16;
        std::unordered_map<std::string_view, size_t> index;
        for (auto& [key, value] : members) {
            size_t at = map.size();
            if (members.size() <= LinearUpTo) {
                for (size_t i = 0; i < map.size(); ++i)
                    if ((map.begin() + static_cast<std::ptrdiff_t>(i))->first == key) at = i;
            } else if (auto it = index.find(key); it != index.end()) {
                at = it->second;
            }
            if (at < map.size()) {
                (map.begin() + static_cast<std::ptrdiff_t>(at))->second = std::move(value);
                continue;
            }
            map.emplace_back(std::move(key), std::move(value));
            if (members.size() > LinearUpTo) index.emplace(map.back().first, at);
        }
        return object;
    }

    Json& root_;
    std::vector<Open> open_;
    std::string scratch_;
    std::string error_;
    int errorId_ = 0;
    size_t errorEnd_ = 0;
    std::string errorToken_;
};

// The library's parser stops at a number too large for a double. Such a
// number is one bad value, not a broken file: it is put in quotes and the
// text parsed again, so it loads as a numeric string that converts to nothing
// and is skipped with a warning like any malformed value. Bounded, since each
// one costs a parse of the whole text.
constexpr int MaxOverflowingNumbers = 64;

} // namespace

SaveJsonReader::Parsed SaveJsonReader::Parse(std::string_view text) {
    Parsed p;
    std::string quoted; // the text with its overflowing numbers quoted, once there is one
    std::string_view input = text;
    try {
        for (int overflows = 0;; ++overflows) {
            Json root;
            ExactDomBuilder builder(root);
            if (Json::sax_parse(input.begin(), input.end(), &builder)) {
                p.value = std::move(root);
                break;
            }
            const std::string& token = builder.ErrorToken();
            const size_t end = builder.ErrorEnd();
            if (!builder.NumberOverflow() || overflows == MaxOverflowingNumbers || token.empty() ||
                end < token.size() || end > input.size() || input.substr(end - token.size(), token.size()) != token) {
                p.error = builder.Error();
                break;
            }
            if (quoted.empty()) quoted = std::string(text);
            quoted.insert(end, 1, '"');
            quoted.insert(end - token.size(), 1, '"');
            input = quoted;
        }
    } catch (const std::exception& e) {
        p.value.reset();
        p.error = e.what();
    }
    return p;
}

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
    if (!d || std::fabs(*d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<bool> SaveJsonReader::ToBool(const Json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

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
    if (!parsed || parsed->Kind() != engine::DateTimeKind::Local) return parsed;
    // Parsed with offset 0 the ticks are UTC; move them to the local time then.
    const int offset = engine::WallClock::Current().LocalOffsetMinutes(parsed->WithKind(engine::DateTimeKind::Utc));
    return engine::DateTime(parsed->Ticks() + offset * engine::TimeSpan::TicksPerMinute, engine::DateTimeKind::Local);
}

std::optional<engine::DateTime> SaveJsonReader::ToDateTime(const Json& v, int localOffsetMinutes) {
    if (!v.is_string()) return std::nullopt;
    return engine::DateTime::ParseRoundTrip(v.get_ref<const std::string&>(), localOffsetMinutes);
}

std::optional<int64_t> SaveJsonReader::ParseInt64(std::string_view text) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    int64_t value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> SaveJsonReader::ParseInt(std::string_view text) {
    const auto v = ParseInt64(text);
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<double> SaveJsonReader::ParseDouble(std::string_view text) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    // from_chars would take "inf" and "nan"; the save has no such numbers.
    const char first = s.front() == '-' && s.size() > 1 ? s[1] : s.front();
    if (!((first >= '0' && first <= '9') || first == '.')) return std::nullopt;
    double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Decimal> SaveJsonReader::ToDecimal(const Json& v) {
    switch (v.type()) {
    case Json::value_t::number_integer: return Decimal::FromInt(v.get<int64_t>());
    case Json::value_t::number_unsigned: return Decimal::Parse(std::to_string(v.get<uint64_t>()));
    // Kept as a number only when this is its exact text (see Parse).
    case Json::value_t::number_float: return Decimal::Parse(SaveNumberText::Double(v.get<double>()));
    case Json::value_t::string: return Decimal::Parse(Trim(v.get_ref<const std::string&>()));
    default: return std::nullopt;
    }
}

} // namespace vellora
