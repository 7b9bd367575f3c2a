/*
 * Parses the command line, then plays the game in one of five ways, each a subcommand with options
 * of its own. The benchmark is handed only the parsed options and returns early. The other four
 * share one Driver, built from the start time, seed and frame rate, and end it with Quit when they
 * are done. A std::exception thrown once parsing is over becomes a message on standard error and a
 * failing exit code.
 */
#include "Bench.h"
#include "Campaign.h"
#include "Driver.h"
#include "Monkey.h"
#include "Script.h"
#include "Tutorial.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace cinderline;

    Options options;
    std::uint64_t seed = 1;
    int fps = 60;
    std::string clock = "2027-01-05T12:00:00";
    std::string scriptFile;
    long monkeyFrames = 0;
    CLI::App commandLine{"Plays Cinderline without a display, on a virtual clock, through pointer events alone."};
    options.AddTo(commandLine);
    // AddTo has to run first, because get_option throws when no option of that name has been
    // declared.
    commandLine.get_option("--data-dir")->required()->default_str("");
    commandLine.add_option("--seed", seed, "The same seed and steps give the same run")->capture_default_str();
    commandLine.add_option("--fps", fps, "Frames a second")->check(CLI::Range(1, 1000))->capture_default_str();
    commandLine.add_option("--clock", clock, "The local time at which the run starts")->capture_default_str();
    bool listen = false;
    commandLine.add_flag("--listen", listen, "Play the sound on the sound device, in real time");
    // Exactly one subcommand is accepted, which lets the last else further down stand for monkey
    // without a test.
    commandLine.require_subcommand(1);
    CLI::App& script = *commandLine.add_subcommand("script", "Carry out the steps of a file");
    script.add_option("FILE", scriptFile, "- is standard input")->required();
    CLI::App& monkey = *commandLine.add_subcommand("monkey", "Random taps, drags, holds and trips to the background");
    monkey.add_option("FRAMES", monkeyFrames, "At least this many frames")->required()->check(CLI::PositiveNumber);
    CLI::App& bench = *commandLine.add_subcommand("bench", "Time the busiest battle in a window; prints JSON");
    std::string benchShots;
    BenchOptions benchOptions;
    bench.add_option("--shots", benchShots, "Write a picture of the depot and of the battle into this folder");
    bench.add_flag("--count", benchOptions.Count,
                   "Count the pixels that each part of a frame fills, in place of timing");
    CLI::App& tutorial = *commandLine.add_subcommand("tutorial", "Follow the hints to the tutorial's end");
    int quitAt = -1;
    int skipAt = -1;
    std::string tutorialShots;
    tutorial.add_option("--quit-at", quitAt, "Quit once this step is shown");
    // excludes looks its argument up among the options declared so far, so --quit-at has to be
    // added before this. The ban works in both directions.
    tutorial.add_option("--skip-at", skipAt, "Skip the tutorial once this step is shown")->excludes("--quit-at");
    tutorial.add_option("--shots", tutorialShots, "Write a picture of every step into this folder");
    CLI::App& campaign = *commandLine.add_subcommand("campaign", "Play on to the last level like a sensible player");
    CampaignOptions campaignOptions;
    std::string shots;
    campaign.add_flag("--idle", campaignOptions.Idle, "Never tap in a battle, and never buy");
    campaign.add_flag("--hands-off", campaignOptions.HandsOff, "Shop, but never tap in a battle")->excludes("--idle");
    campaign.add_flag("--keep-train", campaignOptions.KeepTrain, "Tap as ever, but never buy")->excludes("--idle");
    campaign.add_option("--shots", shots, "Write a picture of every level's battle and win into this folder");
    CLI11_PARSE(commandLine, argc, argv);
    if (!shots.empty())
        campaignOptions.Shots = shots;

    try {
        const auto start = ParseTime("%Y-%m-%dT%H:%M:%S", clock);
        if (!start)
            throw std::runtime_error("--clock: expected a time like 2027-01-05T12:00:00");
        std::ifstream file;
        // A subcommand converts to true once it has been parsed. For "-" the stream stays closed,
        // and is_open() later picks standard input. Opening the file here makes a wrong path fail
        // before a Driver is built.
        if (script && scriptFile != "-" && (file.open(scriptFile), !file))
            throw std::runtime_error(scriptFile + " cannot be read");

        // Seed, frame rate, clock and --listen do not reach the benchmark, though a malformed
        // --clock has already stopped the run.
        if (bench) {
            if (!benchShots.empty())
                benchOptions.Shots = benchShots;
            RunBench(options, benchOptions, std::cout);
            return EXIT_SUCCESS;
        }
        Driver driver(options, FromLocal(*start), seed, fps, listen);
        if (script)
            RunScript(file.is_open() ? file : std::cin, driver);
        else if (tutorial) {
            TutorialOptions tutorialOptions;
            // At most one of the two was given, so max finds it: --quit-at 4 yields max(4, -1) = 4
            // and Quit. With neither, -1 goes with Follow.
            tutorialOptions.StopStep = std::max(quitAt, skipAt);
            tutorialOptions.Action = quitAt >= 0 ? AtStep::Quit : skipAt >= 0 ? AtStep::Skip : AtStep::Follow;
            if (!tutorialShots.empty())
                tutorialOptions.Shots = tutorialShots;
            RunTutorial(driver, tutorialOptions);
        } else if (campaign)
            RunCampaign(driver, campaignOptions, std::cout);
        else
            RunMonkey(driver, monkeyFrames, seed);
        // An exception jumps past this line, so it is reached only after a run that returned
        // normally.
        driver.Quit();
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
