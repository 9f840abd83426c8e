#pragma once
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace vellora::engine {

// Date and time texts with fixed en-US rules, whatever the device's language.
// Pattern letters: yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s
// tt t f.. (fractions); 'quoted' text and \x are literal, anything else is copied.
class DateTimeFormat {
public:
    static constexpr std::string_view ShortDatePattern = "M/d/yyyy";
    static constexpr std::string_view ShortTimePattern = "hh:mm tt";

    static std::string Format(DateTime value, std::string_view pattern);
    static std::string ShortDate(DateTime value) { return Format(value, ShortDatePattern); }
    static std::string ShortTime(DateTime value) { return Format(value, ShortTimePattern); }
};

} // namespace vellora::engine
