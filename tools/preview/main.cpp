// Draws templates and scenes into a PNG file without a display, for whoever is working on their art.

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace cinderline {
namespace {

// Animation time passes in steps of this length, however long a frame takes to compute.
constexpr float FrameSeconds = 1.f / 60;
constexpr Color Backdrop{0.45f, 0.42f, 0.52f};

struct Options {
    struct Subject {
        std::string Name;
        Vec2 Position{0};
    };

    std::vector<Subject> Subjects;
    std::vector<std::string> Settings;
    std::vector<std::string> Shown;
    std::string Output = "preview.png";
    // Begins with one element, 0, so that Arrange can call front() when --camera is absent. A
    // second element is y.
    std::vector<float> Camera{0};
    float Zoom = 1;
    float Time = 0.5f;
    float Speed = 0;
};

/// `--at` belongs to the subject before it, so the two are read in the order in which they were given.
void ReadSubjects(const CLI::App& command, Options& options) {
    const CLI::Option* names = command.get_option("subjects");
    const CLI::Option* places = command.get_option("--at");
    auto place = places->results().begin();
    // parse_order() names an option once for each value it received. For enemies/Buggy --at 1,2
    // scenes/Main it yields names, places, names, so Buggy lands at (1, 2) and Main keeps the
    // default (0, 0).
    for (const CLI::Option* option : command.parse_order()) {
        if (option == names) {
            // The number of subjects read so far is also the index of the next name.
            options.Subjects.push_back({names->results().at(options.Subjects.size())});
        } else if (option == places) {
            Vec2 at;
            // Both numbers must convert: "3" yields one and is refused. The iterator moves on by
            // one value for each --at, in step with the loop. A second --at after the same subject
            // replaces the first.
            if (options.Subjects.empty() || std::sscanf(place++->c_str(), "%f,%f", &at.x, &at.y) != 2)
                throw CLI::ValidationError("--at", "expected x,y after a template's name");
            options.Subjects.back().Position = at;
        }
    }
}

void Declare(CLI::App& command, Options& options) {
    // Runs once parsing is complete, when results and their order are known. It refers to the
    // caller's command and options, which must therefore outlive the parse.
    command.final_callback([&] { ReadSubjects(command, options); });
    command.add_option("subjects", "Templates (enemies/Buggy) or scenes (scenes/Main)")
        ->expected(1, -1)
        ->allow_extra_args()
        ->required();
    command.add_option("--at", "x,y of the subject before it")->take_all();
    // Without allow_extra_args(false) a vector option goes on taking values, and in --set move
    // enemies/Buggy the template's name would become a setting.
    command.add_option("--set", options.Settings, "An animator parameter: move, shooting=0, map=2")
        ->allow_extra_args(false);
    command.add_option("--show", options.Shown, "Switches on every node of this name")->allow_extra_args(false);
    command.add_option("--out", options.Output, "The PNG file to write");
    command.add_option("--camera", options.Camera, "x or x,y of the view's centre")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--zoom", options.Zoom, "Magnification")->check(CLI::PositiveNumber);
    command.add_option("--time", options.Time, "Seconds to run before the picture is taken");
    command.add_option("--speed", options.Speed, "Units a second at which subjects and camera travel right");
}

// A bare name means true: move gives 1, shooting=0 gives 0, map=2 gives 2. Other text goes through
// std::stof, which throws if it does not start with a number. The animator's own parameter kind
// decides how the value is used: a trigger is set without regard to it, and an int drops the
// fraction. An animator without such a parameter is left as it was.
void ApplySetting(const std::string& setting, Animator& animator) {
    const std::size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    const std::string text = equals == std::string::npos ? "true" : setting.substr(equals + 1);
    const float value = text == "true" ? 1 : text == "false" ? 0 : std::stof(text);
    if (const auto id = animator.FindParameter(name, ParameterKind::Trigger))
        animator.SetTrigger(*id);
    if (const auto id = animator.FindParameter(name, ParameterKind::Bool))
        animator.SetBool(*id, value != 0);
    if (const auto id = animator.FindParameter(name, ParameterKind::Float))
        animator.SetFloat(*id, value);
    if (const auto id = animator.FindParameter(name, ParameterKind::Int))
        animator.SetInt(*id, int(value));
}

// Goes on below a match, so nodes that share the name are all switched on. A parent that is off
// stays off unless its own name is given too.
void Show(Node& node, const std::string& name) {
    if (node.Name() == name)
        node.SetActive(true);
    for (const auto& child : node.Children())
        Show(*child, name);
}

// Camera and subjects are all children of the stage, so moving the stage carries them along
// together and keeps the framing. Needs a provided ContentLibrary.
void Arrange(const Options& options, Node& stage) {
    Node& camera = stage.AddChild("Camera");
    camera.Add<Camera>().Background = Backdrop;
    camera.SetLocalPosition({options.Camera.front(), options.Camera.size() > 1 ? options.Camera[1] : 0});
    // Magnification is the inverse of the camera's scale: --zoom 2 makes it 0.5.
    camera.SetLocalScale(Vec2{1 / options.Zoom});

    constexpr std::string_view ScenePrefix = "scenes/";
    ContentLibrary& content = Provided<ContentLibrary>();
    for (const auto& [name, position] : options.Subjects) {
        // The prefix only selects the kind of lookup and is cut off for scenes: scenes/Main asks
        // for Main, while enemies/Buggy is passed whole.
        const TemplateRef source = name.starts_with(ScenePrefix) ? content.GetScene(name.substr(ScenePrefix.size()))
                                                                 : content.GetTemplate(name);
        Instantiate(source, stage).SetLocalPosition(position);
    }
    for (const std::string& name : options.Shown)
        Show(stage, name);
    // Comes after all subjects are in place, since settings belong to no particular subject: each
    // one is tried on every animator found.
    for (Animator* animator : stage.GetAllInChildren<Animator>())
        for (const std::string& setting : options.Settings)
            ApplySetting(setting, *animator);
}

// A fixed random seed and a clock moved by hand keep the picture independent of real time. Locals
// are destroyed in reverse order, so the scene goes before the services it may use, and each
// Provide before the object it was given.
void Preview(const Options& options) {
    VirtualClock clock;
    Random random(1);
    ContentLibrary content(CINDERLINE_CONTENT_DIR);
    SpriteLibrary sprites(CINDERLINE_ART_DIR);
    FontLibrary fonts;
    // Clock is spelled out because deduction from the argument would choose VirtualClock.
    const Provide<Clock> providedClock(clock);
    const Provide providedRandom(random);
    const Provide providedContent(content);
    const Provide providedSprites(sprites);
    const Provide providedFonts(fonts);
    Audio audio(content, SilentOutput());
    const Provide providedAudio(audio);

    Scene scene;
    Node& stage = scene.Root().AddChild("Stage");
    Arrange(options, stage);
    // The default of 0.5 seconds takes about 30 steps; a time of 0 takes none and draws the stage
    // as arranged. With --speed 3 the stage moves 3 / 60 = 0.05 units a step.
    while (clock.Elapsed() < options.Time) {
        clock.Advance(FrameSeconds);
        stage.Translate({options.Speed * FrameSeconds, 0});
        scene.Step();
    }

    SoftwareTarget target;
    Painter painter(target);
    WorldRenderer().Draw(scene.Root(), painter);
    // Has to precede SavePng, so that whatever the painter still holds is in the picture.
    painter.Flush();
    target.SavePng(options.Output);
    fmt::print("{}: {} batches, {} triangles\n", options.Output, painter.Drawn().Batches, painter.Drawn().Triangles);
}

} // namespace
} // namespace cinderline

int main(int argc, char** argv) {
    cinderline::Options options;
    CLI::App command("Draws templates and scenes into a PNG file");
    cinderline::Declare(command, options);
    // Bad arguments, including a misplaced --at, leave main here with CLI11's own message and exit
    // code. The try below handles what fails later, such as a setting whose value is not a number.
    CLI11_PARSE(command, argc, argv);
    try {
        cinderline::Preview(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
