/*
 * Passes coin amounts to SaveNumberText with the shared Precision, while the JSON path gives the
 * raw number to the writer's own CoinString.
 */
#include "core/save/DoubleStringConverter.h"

#include "core/save/SaveJsonWriter.h"
#include "core/save/SaveNumberText.h"

namespace vellora {

std::string DoubleStringConverter::ToText(double value) { return SaveNumberText::General(value, Precision); }

void DoubleStringConverter::AppendText(std::string& out, double value) {
    SaveNumberText::AppendGeneral(out, value, Precision);
}

void DoubleStringConverter::WriteJson(SaveJsonWriter& writer, double value) { writer.CoinString(value); }

} // namespace vellora
