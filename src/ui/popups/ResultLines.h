#pragma once

#include <string>

namespace cinderline {

/// The lines that both result popups share.
std::string EnemiesLine(int count, int reward);
std::string CheckpointsLine(int count, int reward);

} // namespace cinderline
