#pragma once

#include "engine/core/StackTrace.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace cinderline {

/// Waits in game time: it stands still during a pause and follows the time scale.
struct Seconds {
    float Value;
};
/// Waits in real time.
struct RealSeconds {
    float Value;
};
struct NextFrame {};
/// Waits until this frame's late updates are done (the next frame's, when they already are).
struct EndOfFrame {};

using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds>;

/// Timed behaviour that reads top to bottom. It can `co_await` a wait or another routine, and does nothing until a
/// component starts it or a routine awaits it. It outlives the call that made it, so it takes its arguments by
/// value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    /// Runs until the routine, or one that it awaits, has to wait. Returns that wait, or null when it has ended or
    /// `stopped` has been set meanwhile.
    const Wait* Resume(const bool& stopped);

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    Wait Waiting;
    Routine Awaited{nullptr};
    std::exception_ptr Fault;
    /// Where the fault was thrown, which the frames that carry it out of the routine would hide.
    std::unique_ptr<StackTrace> FaultOrigin;

    [[noreturn]] void RethrowFault() const { StackTrace::Rethrow(Fault, *FaultOrigin); }

    /// Hands a fault of the awaited routine on to its caller.
    struct AwaitedEnd : std::suspend_always {
        promise_type& Caller;
        void await_resume() const {
            const Routine ended = std::move(Caller.Awaited);
            if (ended._frame.promise().Fault)
                ended._frame.promise().RethrowFault();
        }
    };

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() {
        Fault = std::current_exception();
        FaultOrigin = std::make_unique<StackTrace>(StackTrace::LastThrow());
    }

    std::suspend_always await_transform(Wait wait) {
        Waiting = wait;
        return {};
    }
    AwaitedEnd await_transform(Routine routine) {
        std::swap(Awaited._frame, routine._frame);
        return {{}, *this};
    }
};

} // namespace cinderline
