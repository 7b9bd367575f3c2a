#pragma once

#include <iosfwd>

namespace cinderline {

class Driver;

/// Carries out a script's steps, one a line; blank lines and those that start with # are passed over.
/// Throws at the first step that is not met, naming it.
void RunScript(std::istream& script, Driver& driver);

} // namespace cinderline
