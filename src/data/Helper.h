#pragma once

#include <string>
#include <string_view>

/// The game's fixed text formats. None of them depends on the device's language.
namespace cinderline::Helper {

inline constexpr std::string_view TIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
inline constexpr std::string_view TIME_FORMAT2 = "HH:mm:ss";

/// "99+" from 100 up.
std::string FuelToString(int val);

/// Thousands grouped by ".": 2.000.050.
std::string MoneyToString(int val);

/// As for whole amounts, with up to two decimals after ",": 1.200,5.
std::string MoneyToString(float val);

} // namespace cinderline::Helper
