#pragma once
#include <string>

namespace vellora {

class SaveJsonWriter;

// The save's converter for coin amounts: they are written as JSON strings in
// the general form with 15 significant digits (see SaveNumberText), so 0.1 +
// 0.2 is "0.3", 10^15 is "1E+15" and 1 + 2^-52 is "1". Amounts with more than
// 15 significant digits lose their last digits at every save; that is the
// file's format. Reading them back is the reader's number conversion.
class DoubleStringConverter {
public:
    static constexpr int Precision = 15;

    static std::string ToText(double value);
    static void AppendText(std::string& out, double value);
    // Writes the text as a JSON string value.
    static void WriteJson(SaveJsonWriter& writer, double value);
};

} // namespace vellora
