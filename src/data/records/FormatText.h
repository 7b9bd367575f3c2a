#pragma once

#include <string>
#include <string_view>

namespace cinderline {

class Fields;

/// Rejects a field whose text could not be filled with a whole number as its {0}.
void CheckFormatText(const Fields& fields, std::string_view name, const std::string& text);

} // namespace cinderline
