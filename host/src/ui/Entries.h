#pragma once

#include <string>

namespace StandIn {

/// "true" or "false"; refuses anything else.
bool parseFlag(const std::wstring& text);

} // namespace StandIn
