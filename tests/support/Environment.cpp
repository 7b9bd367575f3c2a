#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

namespace cinderline {
namespace {

/// Keeps the game's running commentary out of the test output.
struct QuietLog : testing::Environment {
    void SetUp() override { EngineLog::SetVerbose(false); }
};

[[maybe_unused]] const auto* const quietLog = testing::AddGlobalTestEnvironment(new QuietLog);

} // namespace
} // namespace cinderline
