/*
 * Reads a script line by line and carries out each step on the driver. RunStep picks the action by
 * the first word and takes its arguments from the rest of the line through the Next helpers, which
 * throw when a word is missing or of the wrong kind. RunScript adds the line and the screen to
 * whatever was thrown, and the script ends there.
 */
#include "Script.h"

#include "Driver.h"

#include "engine/core/Provided.h"
#include "platform/SandboxPaymentService.h"

#include <fmt/format.h>

#include <iomanip>
#include <iostream>
#include <sstream>

namespace cinderline {
namespace {

template <class T>
T Next(std::istream& words, const char* expected) {
    T value;
    if (!(words >> value))
        throw std::runtime_error(fmt::format("expected {}", expected));
    return value;
}

Vec2 NextPlace(std::istream& words) {
    const auto x = Next<float>(words, "\"visible text\", @NodeName or X Y");
    return FromPixels({x, Next<float>(words, "Y")});
}

// Peeks at the first character to choose the form and leaves it in the stream. At the end of the
// line no form matches, and NextPlace throws with a message that names all three.
Target NextTarget(std::istream& words) {
    const int first = (words >> std::ws).peek();
    if (first == '@')
        return ByName{Next<std::string>(words, "a name").substr(1)};
    // Quoted reading lets the text hold blanks, and quotes escaped with a backslash.
    if (ByText text; first == '"' && words >> std::quoted(text.Text))
        return text;
    return NextPlace(words);
}

void RunStep(const std::string& step, std::istream& words, Driver& driver) {
    if (step == "wait") {
        driver.Wait(Next<double>(words, "SECONDS"));
    } else if (step == "until") {
        driver.Until(NextTarget(words));
    } else if (step == "tap-until") {
        const Target each = NextTarget(words);
        driver.TapUntil(each, NextTarget(words));
    } else if (step == "tap") {
        driver.Tap(NextTarget(words));
    } else if (step == "hold") {
        // Read into a variable first, because C++ does not fix the order in which a call's
        // arguments are evaluated and both come from the same stream.
        const Target target = NextTarget(words);
        driver.Hold(target, Next<double>(words, "SECONDS"));
    } else if (step == "drag") {
        const Vec2 from = NextPlace(words);
        driver.Drag(from, NextPlace(words));
    } else if (step == "away") {
        driver.Away(Next<double>(words, "MINUTES"));
    } else if (step == "fault") {
        driver.Fault();
    } else if (step == "fail-purchase") {
        // The cast to a reference throws when another kind of payment service is provided, which
        // fails the step like any other error.
        dynamic_cast<SandboxPaymentService&>(Provided<PaymentService>()).FailNextPurchase();
    } else if (step == "screen") {
        std::cout << driver.DescribeScreen();
    } else if (step == "shot") {
        driver.Shot(Next<std::string>(words, "FILE.png"));
    } else {
        throw std::runtime_error(
            "the steps are wait, until, tap-until, tap, hold, drag, away, fault, fail-purchase, screen and shot");
    }
    // Checked after the step has run, so a surplus word fails the line though its action has been
    // carried out.
    if (std::string extra; words >> extra)
        throw std::runtime_error(fmt::format("\"{}\" is one word too many", extra));
}

} // namespace

void RunScript(std::istream& script, Driver& driver) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        try {
            // Only a # at the start of the first word makes a comment; after a step it is a
            // surplus word. Skipped lines still count, so the numbers match the script.
            if (std::string step; words >> step && !step.starts_with('#'))
                RunStep(step, words, driver);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}\nOn the screen:\n{}", number, line, error.what(),
                                                 driver.DescribeScreen()));
        }
    }
}

} // namespace cinderline
