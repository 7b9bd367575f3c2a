/*
 * Remembers, for each thread, the stack of its last throw by standing in for the unwinder's entry
 * point. Only raw addresses are stored at the throw; names are looked up when the text is wanted.
 */
#include "engine/core/StackTrace.h"

#include "engine/core/TypeName.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unwind.h>

#include <utility>

namespace cinderline {
namespace {
thread_local StackTrace lastThrow;
thread_local bool keepLastThrow = false;
} // namespace

StackTrace StackTrace::Here() {
    StackTrace trace;
    trace._depth = backtrace(trace._frames.data(), MaxDepth);
    return trace;
}

const StackTrace& StackTrace::LastThrow() {
    return lastThrow;
}

void StackTrace::Rethrow(const std::exception_ptr& fault, const StackTrace& origin) {
    lastThrow = origin;
    // The rethrow below enters the unwinder too and would overwrite the origin; the flag spares it
    // for one throw.
    keepLastThrow = true;
    std::rethrow_exception(fault);
}

std::string StackTrace::ToString() const {
    std::string text;
    // Frame 0 is the capture itself.
    for (int i = 1; i < _depth; ++i) {
        Dl_info symbol{};
        if (!dladdr(_frames[i], &symbol))
            continue;
        // An offset into the module stays the same wherever the module is loaded.
        const auto offset = static_cast<char*>(_frames[i]) - static_cast<char*>(symbol.dli_fbase);
        text += fmt::format("  at {} [{:#x}]\n", symbol.dli_sname ? Demangle(symbol.dli_sname) : "?", offset);
    }
    return text;
}

} // namespace cinderline

/// Every throw, the standard library's included, enters the unwinder here: note the stack before it is unwound.
extern "C" _Unwind_Reason_Code _Unwind_RaiseException(_Unwind_Exception* exception) {
    // Looks up the next definition after this one, as calling it by name would recurse forever.
    static const auto raise =
        reinterpret_cast<decltype(&_Unwind_RaiseException)>(dlsym(RTLD_NEXT, "_Unwind_RaiseException"));
    if (!std::exchange(cinderline::keepLastThrow, false))
        cinderline::lastThrow = cinderline::StackTrace::Here();
    return raise(exception);
}
