/*
 * Logs messages and faults and checks what arrives at the listeners. The stage collects entries in
 * `Logged`, where tests count them or take them out by kind. Exceptions arrive by two ways, a
 * guarded call and a routine that a later frame resumes, and both must keep the stack of the
 * throw. The last test logs from many threads while another keeps subscribing and unsubscribing.
 */
#include "engine/core/EngineLog.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <thread>

namespace cinderline {

/// Outside the unnamed namespace, so that a stack trace can name it.
[[gnu::noinline]] void BurstTheBoiler() {
    throw std::runtime_error("the boiler burst");
}

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Stoker : Component {
    Routine Stoke() {
        // Waiting a frame makes the throw happen when the routine is resumed in a step, not inside
        // the call that starts it. `Watch` adds a second routine for the exception to pass
        // through.
        co_await NextFrame{};
        BurstTheBoiler();
    }
    Routine Watch() { co_await Stoke(); }
};

struct EngineLogTest : testing::Test, Stage {};

TEST_F(EngineLogTest, EachKindReachesTheListenerAndAllButPlainLinesCarryTheirStack) {
    EngineLog::Info("the train leaves");
    EngineLog::Warning("low on coal");
    EngineLog::Error("no water");
    ASSERT_EQ(Logged.size(), 3u);
    EXPECT_EQ(Logged[0].Kind, LogKind::Log);
    EXPECT_THAT(Logged[0].StackTrace, IsEmpty());
    EXPECT_EQ(Logged[1].Kind, LogKind::Warning);
    EXPECT_EQ(Logged[2].Kind, LogKind::Error);
    EXPECT_THAT(Logged[2].StackTrace, HasSubstr("EngineLog"));

    {
        // Answers warnings alone, so the line it logs itself does not set it off again. It ends
        // with the block.
        const EngineLog::Subscription echo([](const LogEntry& entry) {
            if (entry.Kind == LogKind::Warning)
                EngineLog::Info("heard: " + entry.Message);
        });
        EngineLog::Warning("sparks");
    }
    EngineLog::Warning("smoke");
    // Three entries from before, then "sparks", its echo and "smoke". The last has no echo, since
    // the subscription is gone by then.
    ASSERT_EQ(Logged.size(), 6u);
    EXPECT_EQ(Logged[4].Message, "heard: sparks") << "a listener may log in turn";
    EXPECT_EQ(Logged[5].Message, "smoke");
}

TEST_F(EngineLogTest, AFaultIsLoggedWithTheStackWhereItWasThrownEvenInARoutine) {
    Guarded([] { BurstTheBoiler(); });
    auto& stoker = Root().AddChild("Stoker").Add<Stoker>();
    stoker.StartRoutine(stoker.Watch());
    Step();
    const auto faults = TakeLog(LogKind::Exception);
    // One fault comes from the guarded call and one from the routine.
    ASSERT_EQ(faults.size(), 2u);
    for (const LogEntry& fault : faults) {
        EXPECT_EQ(fault.Message, "std::runtime_error: the boiler burst");
        EXPECT_THAT(fault.StackTrace, HasSubstr("BurstTheBoiler")) << fault.StackTrace;
    }
}

TEST_F(EngineLogTest, ManyThreadsMayLogAtOnceWhileListenersComeAndGo) {
    constexpr int Threads = 8;
    constexpr int Lines = 200;
    std::vector<std::jthread> writers;
    for (int thread = 0; thread < Threads; ++thread)
        writers.emplace_back([thread] {
            for (int line = 0; line < Lines; ++line)
                EngineLog::Warning(fmt::format("{} {}", thread, line));
        });
    std::jthread churn([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::string last;
            // The listener writes to `last`, which is declared before it and so outlives it in
            // each round.
            const EngineLog::Subscription passing([&last](const LogEntry& entry) { last = entry.Message; });
        }
    });
    // Destroying a jthread joins it, so all lines are logged after this. The churning thread is
    // stopped next, by assigning an empty one, which requests the stop and joins. `Logged` is read
    // when no thread is left to write to it.
    writers.clear();
    churn = {};

    ASSERT_EQ(Logged.size(), std::size_t(Threads * Lines));
    // Holds the line expected next from each thread. Lines of different threads may mix, but those
    // of one thread must count up from 0 without a gap.
    std::vector<int> next(Threads);
    for (const LogEntry& entry : Logged) {
        int thread = 0, line = 0;
        ASSERT_EQ(std::sscanf(entry.Message.c_str(), "%d %d", &thread, &line), 2) << entry.Message;
        EXPECT_EQ(line, next.at(std::size_t(thread))++) << "each thread's lines arrive whole and in order";
    }
}

} // namespace
} // namespace cinderline
