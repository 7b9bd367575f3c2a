#pragma once

#include <array>
#include <exception>
#include <string>

namespace cinderline {

class StackTrace {
public:
    static StackTrace Here();
    /// Where this thread last threw. By the time a handler runs, that stack is gone.
    static const StackTrace& LastThrow();
    /// Throws a caught fault again, such as one carried out of a routine, and lets it keep the stack of its origin.
    [[noreturn]] static void Rethrow(const std::exception_ptr& fault, const StackTrace& origin);

    /// One function a line, innermost first.
    std::string ToString() const;

private:
    static constexpr int MaxDepth = 32;
    std::array<void*, MaxDepth> _frames{};
    int _depth = 0;
};

} // namespace cinderline
