/*
 * Resumes the innermost of a chain of awaiting routines, and goes on with its caller in the same
 * call when it ends.
 */
#include "engine/scene/Routine.h"

namespace cinderline {

const Wait* Routine::Resume(const bool& stopped) {
    while (!stopped) {
        Frame innermost = _frame;
        for (Frame next; (next = innermost.promise().Awaited._frame) && !next.done();)
            innermost = next;
        innermost.resume();

        if (_frame.done()) {
            if (_frame.promise().Fault)
                _frame.promise().RethrowFault();
            break;
        }
        // A frame that has just awaited another routine has no wait to report, so the loop enters
        // the new one.
        if (!innermost.done() && !innermost.promise().Awaited._frame)
            return &innermost.promise().Waiting;
    }
    return nullptr;
}

} // namespace cinderline
