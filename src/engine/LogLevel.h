/*
 * Declares severities in rising order, which the minimum-level comparison relies on.
 */
#pragma once

namespace vellora::engine {

enum class LogLevel { Info, Warning, Error };

} // namespace vellora::engine
