#include "Bench.h"
#include "FillCounter.h"

#include "app/App.h"
#include "data/Item.h"
#include "data/LoadManager.h"
#include "data/records/EnemyData.h"
#include "data/records/LevelData.h"
#include "engine/core/Math.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/HandOver.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/widgets/CanvasSystem.h"
#include "game/Game.h"
#include "world/enemies/Enemy.h"
#include "world/train/Train.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace cinderline {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Fps = 60;
constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 720;
constexpr int Enemies = 30;
constexpr int ManyEnemies = 300;
constexpr int WarmUpFrames = 60;
constexpr int MeasuredFrames = 300;
/// The measured frames come in blocks that take turns with blocks of the floor's, so that both meet the same load of
/// the machine; a ratio is the median of the blocks' ratios.
constexpr int Blocks = 10;
constexpr int BlockFrames = MeasuredFrames / Blocks;
/// Frames left out at the start of each block, while the window's state changes hands.
constexpr int BlockLeadFrames = 3;
constexpr int BattleCount = 50;
/// Below this load average the frame's and the floor's clock figures can be compared. The floor is nearly all the
/// renderer's work, spread over every core, while a good part of the game's frame is on its main thread alone, so other
/// programs on the machine slow the floor more than the game and the clock ratios fall as the load rises.
constexpr double QuietLoad = 5;
/// Game seconds of each of the many battles, and how seldom they are drawn.
constexpr double BattleSeconds = 10;
constexpr int BattlesDrawEvery = 30;
/// Game seconds for a fade, the level's build and the train getting under way.
constexpr double SettleSeconds = 2;

/// The strongest locomotive, three of the heaviest carriages and every slot armed, all at the top level, with every
/// level open and the busiest one chosen.
std::string FullTrainRecord(int level) {
    nlohmann::json levels = nlohmann::json::array();
    for (int index = 0; index <= level; ++index)
        levels.push_back({{"Index", index}, {"Enabled", true}});
    return nlohmann::json{{"Player",
                           {{"LaunchNumber", 2},
                            {"TutorialStep", 1000},
                            {"CurrentGameLevel", level},
                            {"Currencies", {{"Soft", 100000}, {"Hard", 1000}, {"Fuel", 100}}},
                            {"Items",
                             {{{"Id", 1000}, {"Type", 1000}, {"DataId", "Zephyr"}, {"Level", 5}},
                              {{"Id", 2000}, {"Type", 2000}, {"DataId", "Bastion"}, {"Level", 5}},
                              {{"Id", 2001}, {"Type", 2000}, {"DataId", "Bastion"}, {"Level", 5}},
                              {{"Id", 2002}, {"Type", 2000}, {"DataId", "Bastion"}, {"Level", 5}},
                              {{"Id", 3000}, {"Type", 3000}, {"DataId", "SunLance"}, {"Level", 5}},
                              {{"Id", 3001}, {"Type", 3000}, {"DataId", "ArcCoil"}, {"Level", 5}},
                              {{"Id", 3002}, {"Type", 3000}, {"DataId", "RocketPod"}, {"Level", 5}},
                              {{"Id", 3003}, {"Type", 3000}, {"DataId", "TwinFlak"}, {"Level", 5}},
                              {{"Id", 3004}, {"Type", 3000}, {"DataId", "Cannon"}, {"Level", 5}},
                              {{"Id", 3005}, {"Type", 3000}, {"DataId", "SunLance"}, {"Level", 5}},
                              {{"Id", 3006}, {"Type", 3000}, {"DataId", "RocketPod"}, {"Level", 5}},
                              {{"Id", 3007}, {"Type", 3000}, {"DataId", "TwinFlak"}, {"Level", 5}}}},
                            {"GameLevels", levels},
                            {"Train",
                             {{{"Id", 1000}, {"Weapons", {{"0", 3000}, {"1", 3001}}}},
                              {{"Id", 2000}, {"Weapons", {{"0", 3002}, {"1", 3003}}}},
                              {{"Id", 2001}, {"Weapons", {{"0", 3004}, {"1", 3005}}}},
                              {{"Id", 2002}, {"Weapons", {{"0", 3006}, {"1", 3007}}}}}}}}}
        .dump();
}

/// The level with the most raiders in its waves.
int BusiestLevel(const std::filesystem::path& contentDir) {
    int busiest = 0;
    std::size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir / "records/Levels")) {
        const auto level = nlohmann::json::parse(std::ifstream(entry.path()));
        std::size_t raiders = 0;
        for (const auto& wave : level["spawnPoints"])
            raiders += wave["Enemies"].size();
        if (raiders > most) {
            most = raiders;
            busiest = level["index"];
        }
    }
    return busiest;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Of all the process's threads, the renderer's among them.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

double Round(double value) {
    return std::round(value * 1000) / 1000;
}

/// Where a drawable belongs: the nearest node above it that orders a group of its own (a layer of scenery, a raider,
/// a carriage), and its own node.
std::string PartOf(const Drawable& drawable) {
    const Node* group = &drawable.GetNode();
    for (; group->Parent(); group = group->Parent())
        if (const DrawGroup* ordered = group->Get<DrawGroup>(); ordered && ordered->Order)
            break;
    return group->Name() + " > " + drawable.GetNode().Name();
}

/// The game in the window, on a virtual clock that moves a frame at every step.
class Battle {
public:
    Battle(const Options& options, Window& window)
        : _app(options, {.Time = _clock, .Seed = 1}), _window(window), _recorder(window.Target()), _painter(_recorder) {
    }

    Game& TheGame() {
        if (!_game)
            _game = _app.GetScene().Find<Game>();
        return *_game;
    }

    void Step() {
        _clock.Advance(1.0 / Fps);
        _app.Step();
    }
    /// As the game's own loop: each frame is stepped and drawn into a recording while the renderer fills the last one,
    /// and handed over once that is shown.
    void Frame() {
        const auto start = std::chrono::steady_clock::now();
        Step();
        if (++_frame % _drawEvery != 0)
            return;
        DrawFrame();
        _window.Target().Submit();
        _handOver.Took(std::chrono::steady_clock::now() - start);
        _frameWaits = true;
    }
    /// Draws the next frame into the recording, shows the one that waits and hands the new one to the window.
    void DrawFrame() {
        _app.Draw(_painter);
        ShowDrawn();
        _recorder.Play(_handOver.InParts());
    }
    void ShowDrawn() {
        if (_frameWaits)
            _window.PresentAtOnce();
        _frameWaits = false;
    }
    /// Draws only one frame in `every`, for long runs in which the drawing is not measured.
    void DrawEvery(int every) { _drawEvery = every; }
    void Run(double seconds) {
        for (int frame = 0; frame < seconds * Fps; ++frame)
            Frame();
    }
    void RunUntil(const std::function<bool()>& done, const std::string& what) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 120 * Fps)
                throw std::runtime_error("the game never got " + what);
            Frame();
        }
    }

    void ToDepot() {
        RunUntil([&] { return TheGame().AllLoaded(); }, "its records loaded");
        TheGame().LoadGame();
        RunUntil([&] { return TheGame().LevelIndex() == Game::DepotLoaded; }, "to the depot");
        Run(SettleSeconds);
    }
    void StartLevel() {
        if (!TheGame().StartGame())
            throw std::runtime_error("the level cannot be started");
        RunUntil([&] { return TheGame().IsLevelLoaded(); }, "into the level");
        Run(SettleSeconds);
    }
    void Leave() {
        TheGame().LeaveGame();
        RunUntil([&] { return TheGame().LevelIndex() == Game::DepotLoaded; }, "back to the depot");
        Run(SettleSeconds);
    }

    /// Brings the raiders up to `count`, and the train back to full armor, so that every measured frame is alike.
    void Keep(int count) {
        Train& train = *TheGame().Train();
        train.RepairArmorPercent(100);
        for (const auto& carriage : train.Carriages())
            carriage->RepairArmorPercent(100);
        // Raiders are placed under the controller's node, so there is no need to search the whole scene for them.
        int fighting = 0;
        for (const auto& child : TheGame().CachedTransform().Children())
            if (const Enemy* enemy = child->Get<Enemy>())
                fighting += enemy->IsFighting() ? 1 : 0;
        for (const auto& raiders = Raiders(); fighting < count; ++_nextRaider)
            fighting += Spawn(*raiders[_nextRaider % raiders.size()]) ? 1 : 0;
    }

    void WarmUp(int count) {
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            Keep(count);
            Frame();
        }
        ShowDrawn();
    }

    /// Milliseconds that each of `frames` drawn frames took with `count` raiders about, by the wall clock, as a frame
    /// waits on the renderer.
    std::vector<double> DrawnFrames(int count, int frames) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            Keep(count);
            _framesAtOnce += _handOver.InParts() ? 0 : 1;
            const auto start = std::chrono::steady_clock::now();
            Frame();
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        }
        ShowDrawn();
        return times;
    }
    /// How many of the frames timed so far were handed over at once.
    long FramesAtOnce() const { return _framesAtOnce; }

    /// Each of `frames` steps without drawing: by this thread's processor time, which the load of other programs on
    /// the machine does not swell, and by the wall clock, which the floor's frames are timed by too.
    struct Steps {
        std::vector<double> Processor;
        std::vector<double> Wall;
    };
    Steps BareSteps(int count, int frames) {
        Steps steps;
        for (int frame = 0; frame < frames; ++frame) {
            Keep(count);
            const auto start = std::chrono::steady_clock::now();
            const double processorStart = ThreadMilliseconds();
            Step();
            steps.Processor.push_back(ThreadMilliseconds() - processorStart);
            steps.Wall.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        }
        return steps;
    }

    /// Draws the next frame into `file` as the window shows it.
    void Shoot(const std::filesystem::path& file) {
        Step();
        DrawFrame();
        _window.Capture().SavePng(file);
        _window.PresentAtOnce();
    }

    /// What the next frame fills, part by part, without drawing it.
    nlohmann::json Count() {
        Step();
        FillCounter counter(_window.Target().PixelSize());
        Painter painter(counter);
        WorldRenderer().Draw(_app.GetScene().Root(), painter, [&](const Drawable& drawn) {
            counter.CountAs(PartOf(drawn));
            painter.Flush();
        });
        counter.CountAs("interface");
        _app.GetScene().System<CanvasSystem>().Draw(painter);
        painter.Flush();
        nlohmann::json figures = counter.Figures();
        // The same frame as the window is sent it, in batches.
        DrawFrame();
        _window.PresentAtOnce();
        figures["batches"] = _painter.Drawn().Batches;
        figures["triangles"] = _painter.Drawn().Triangles;
        return figures;
    }

    void Quit() { _app.Quit(); }
    long NodesMade() { return _app.GetScene().NodesMade(); }
    long NodesAlive() { return CountNodes(_app.GetScene().Root()); }
    int Carriages() { return static_cast<int>(TheGame().Train()->Carriages().size()); }

private:
    static long CountNodes(const Node& node) {
        long count = 1;
        for (const auto& child : node.Children())
            count += CountNodes(*child);
        return count;
    }

    /// The raiders that drive or fly at the train, leaving out barricades and bosses.
    static std::vector<const EnemyData*> Raiders() {
        std::vector<const EnemyData*> raiders;
        for (const EnemyData* data : LoadManager::EnemiesData())
            if (data->enemyType == EnemyType::Vehicle || data->enemyType == EnemyType::Fly)
                raiders.push_back(data);
        if (raiders.empty())
            throw std::runtime_error("no raider to send");
        return raiders;
    }

    /// Places a raider as a wave does.
    bool Spawn(const EnemyData& data) {
        Game& game = TheGame();
        Enemy* enemy = LoadManager::GetEnemy(data.dataId);
        if (!enemy)
            return false;
        LoadManager::Get(*enemy, MakeItem(ItemType::Enemy, data, game.EnemyLevel()), nullptr, game.CachedTransform());
        Train& train = *game.Train();
        Carriage& target = enemy->FindTarget(train);
        const Vec2 spawnPoint = target.GetSpawnPoint(enemy->SubType());
        if (spawnPoint == Vec2{0}) {
            enemy->FreeObject();
            return false;
        }
        enemy->GetNode().SetPosition(spawnPoint);
        enemy->SetTarget(&train, &target);
        train.AddTarget(*enemy);
        return true;
    }

    VirtualClock _clock;
    App _app;
    Window& _window;
    FrameRecorder _recorder;
    Painter _painter;
    HandOver _handOver;
    Game* _game = nullptr;
    std::size_t _nextRaider = 0;
    long _frame = 0;
    long _framesAtOnce = 0;
    int _drawEvery = 1;
    bool _frameWaits = false;
};

/// Megabytes of memory that the process holds now.
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return Round(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024));
}

/// What the game holds after one battle of many, left to its own waves: nothing should pile up from one to the next.
struct Battles {
    double FirstMegabytes = 0;
    double LastMegabytes = 0;
    long FirstNodes = 0;
    long LastNodes = 0;

    static Battles Of(Battle& battle, int count) {
        Battles battles;
        battle.DrawEvery(BattlesDrawEvery);
        for (int index = 1; index <= count; ++index) {
            battle.StartLevel();
            battle.Run(BattleSeconds);
            battle.Leave();
            if (index == 1)
                battles = {ResidentMegabytes(), 0, battle.NodesAlive(), 0};
        }
        battles.LastMegabytes = ResidentMegabytes();
        battles.LastNodes = battle.NodesAlive();
        battle.DrawEvery(1);
        return battles;
    }
};

/// A texture of one translucent colour.
SDL_Texture* Plain(SDL_Renderer* renderer, int width, int height, Uint32 argb) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, argb);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Filtered as the game's own textures are, since the view is scaled to the window.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// The least a frame of the game could cost here: six layers of scenery, 30 large and 270 small sprites of the view,
/// drawn by SDL alone in the game's window.
class Floor {
public:
    explicit Floor(Window& window)
        : _window(window), _renderer(SDL_GetRenderer(window.Handle())), _layer(Plain(_renderer, 1920, 540, 0x80406080)),
          _large(Plain(_renderer, 400, 200, 0xc0a06040)), _small(Plain(_renderer, 48, 48, 0xe0e0c040)) {}
    Floor(const Floor&) = delete;
    ~Floor() {
        for (SDL_Texture* texture : {_layer, _large, _small})
            SDL_DestroyTexture(texture);
    }

    /// Milliseconds that each of `frames` frames took, by the wall clock.
    std::vector<double> Frames(int frames) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(_renderer, &width, &height);
        const float scale = std::min(width / ViewSize.x, height / ViewSize.y);
        const auto place = [&](float x, float y, float w, float h) {
            return SDL_FRect{x * scale, y * scale, w * scale, h * scale};
        };
        SDL_RenderSetClipRect(_renderer, nullptr);
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderClear(_renderer);
            const float shift = static_cast<float>(_frame++ % 100);
            for (int index = 0; index < 6; ++index) {
                const SDL_FRect rect = place(-shift * index, 90.f * index, 1920, 540);
                SDL_RenderCopyF(_renderer, _layer, nullptr, &rect);
            }
            for (int index = 0; index < 30; ++index) {
                const SDL_FRect rect = place((index * 211) % 1520 + shift, (index * 97) % 880, 400, 200);
                SDL_RenderCopyF(_renderer, _large, nullptr, &rect);
            }
            for (int index = 0; index < 270; ++index) {
                const SDL_FRect rect = place((index * 53) % 1872 + shift, (index * 31) % 1032, 48, 48);
                SDL_RenderCopyF(_renderer, _small, nullptr, &rect);
            }
            _window.PresentAtOnce();
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        }
        return times;
    }

private:
    Window& _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _layer;
    SDL_Texture* _large;
    SDL_Texture* _small;
    long _frame = 0;
};

/// A block of frames: what each took by the wall clock, its first frames left out, and the processor time that the
/// process spent on a frame, which the load of other programs does not swell: in all, and on the main thread alone,
/// where the frame is prepared, the renderer is given its triangles and the picture is sent, one after the other.
struct Block {
    std::vector<double> Times;
    double Work = 0;
    double MainThread = 0;

    static Block Of(const std::function<std::vector<double>(int)>& frames) {
        const double start = ProcessMilliseconds();
        const double threadStart = ThreadMilliseconds();
        std::vector<double> times = frames(BlockLeadFrames + BlockFrames);
        const double work = ProcessMilliseconds() - start;
        const double mainThread = ThreadMilliseconds() - threadStart;
        const auto count = static_cast<double>(times.size());
        times.erase(times.begin(), times.begin() + BlockLeadFrames);
        return {std::move(times), work / count, mainThread / count};
    }
};

void Append(std::vector<double>& to, const std::vector<double>& times) {
    to.insert(to.end(), times.begin(), times.end());
}

/// What one ride through the level measures. Blocks of drawn frames and of bare steps go in turn with blocks of the
/// floor's frames, each weighed against the floor's blocks on either side of it, which cancels a load that rises or
/// falls steadily.
struct Ride {
    std::vector<double> Steps;
    std::vector<double> Frames;
    std::vector<double> FloorFrames;
    std::vector<double> ManySteps;
    std::vector<double> FrameRatios;
    std::vector<double> P99Ratios;
    std::vector<double> StepRatios;
    std::vector<double> WorkRatios;
    std::vector<double> MainThread;
    std::vector<double> FloorMainThread;
    /// The share of the drawn frames handed over at once.
    double AtOnce = 0;

    /// With `shot`, a picture of the first frame after the warm-up goes there.
    static Ride Of(Battle& battle, Floor& floor, const std::optional<std::filesystem::path>& shot = std::nullopt) {
        Ride ride;
        battle.WarmUp(Enemies);
        if (shot)
            battle.Shoot(*shot);
        floor.Frames(WarmUpFrames);
        const auto floorBlock = [&] { return Block::Of([&](int frames) { return floor.Frames(frames); }); };
        const long atOnceBefore = battle.FramesAtOnce();
        Block before = floorBlock();
        Append(ride.FloorFrames, before.Times);
        for (int block = 0; block < Blocks; ++block) {
            const Block frames = Block::Of([&](int count) { return battle.DrawnFrames(Enemies, count); });
            const auto steps = battle.BareSteps(Enemies, BlockFrames);
            const Block after = floorBlock();
            const double floorFrame = (Median(before.Times) + Median(after.Times)) / 2;
            // The slowest frames against the floor's slowest: a load that stalls a frame now and then stalls both.
            const double floorP99 = (Percentile99(before.Times) + Percentile99(after.Times)) / 2;
            ride.FrameRatios.push_back(Median(frames.Times) / floorFrame);
            ride.P99Ratios.push_back(Percentile99(frames.Times) / floorP99);
            ride.StepRatios.push_back(Median(steps.Wall) / floorFrame);
            ride.WorkRatios.push_back(frames.Work * 2 / (before.Work + after.Work));
            ride.MainThread.push_back(frames.MainThread);
            ride.FloorMainThread.push_back(after.MainThread);
            Append(ride.Frames, frames.Times);
            Append(ride.Steps, steps.Processor);
            Append(ride.FloorFrames, after.Times);
            before = after;
        }
        ride.AtOnce = double(battle.FramesAtOnce() - atOnceBefore) / (Blocks * (BlockLeadFrames + BlockFrames));
        battle.WarmUp(ManyEnemies);
        ride.ManySteps = battle.BareSteps(ManyEnemies, MeasuredFrames).Processor;
        return ride;
    }
};

/// The load average over the last minute.
double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

} // namespace

void RunBench(const Options& given, const BenchOptions& bench, std::ostream& out) {
    const auto& shots = bench.Shots;
    const double loadAtStart = LoadAverage();
    Options options = given;
    options.DataDir = given.DataDir / "bench";
    std::filesystem::remove_all(options.DataDir);
    std::filesystem::create_directories(options.DataDir);
    if (shots)
        std::filesystem::create_directories(*shots);
    const int level = BusiestLevel(options.ContentDir);
    std::ofstream(options.DataDir / "prefs.json") << nlohmann::json{{"Storage", FullTrainRecord(level)}}.dump();

    // Measured as it is drawn, not as the display refreshes.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Window window("Cinderline bench");
    window.SetSize(WindowWidth, WindowHeight);
    Floor floor(window);
    Battle battle(options, window);
    battle.ToDepot();
    if (battle.Carriages() != 4) // The locomotive and three carriages.
        throw std::runtime_error("the full train has " + std::to_string(battle.Carriages()) + " carriages");
    if (shots)
        battle.Shoot(*shots / "depot.png");
    if (bench.Count) {
        const nlohmann::json depot = battle.Count();
        battle.StartLevel();
        battle.WarmUp(Enemies);
        out << nlohmann::json{{"depot", depot}, {"battle", battle.Count()}}.dump() << '\n';
        battle.Quit();
        return;
    }
    // The same ride twice: the second must find every object it needs already made, and is the one measured, as every
    // ride after the first in a session is like it.
    battle.StartLevel();
    Ride::Of(battle, floor);
    battle.Leave();
    battle.StartLevel();
    const long nodesBefore = battle.NodesMade();
    const Ride again = Ride::Of(battle, floor, shots ? std::optional(*shots / "battle.png") : std::nullopt);
    const long nodesMade = battle.NodesMade() - nodesBefore;
    const double loadAfterRide = LoadAverage();
    battle.Leave();
    const Battles battles = Battles::Of(battle, BattleCount);
    battle.Quit();

    const nlohmann::json figures = {{"level", level},
                                    {"load_average_at_start", Round(loadAtStart)},
                                    {"load_average_after_ride", Round(loadAfterRide)},
                                    {"quiet", std::max(loadAtStart, loadAfterRide) < QuietLoad},
                                    {"step_ms", Round(Median(again.Steps))},
                                    {"step_10x_ms", Round(Median(again.ManySteps))},
                                    {"frame_ms", Round(Median(again.Frames))},
                                    {"frame_p99_ms", Round(Percentile99(again.Frames))},
                                    {"floor_frame_ms", Round(Median(again.FloorFrames))},
                                    {"floor_p99_ms", Round(Percentile99(again.FloorFrames))},
                                    {"frame_ratio", Round(Median(again.FrameRatios))},
                                    {"p99_ratio", Round(Median(again.P99Ratios))},
                                    {"step_ratio", Round(Median(again.StepRatios))},
                                    {"frame_work_ratio", Round(Median(again.WorkRatios))},
                                    {"frame_main_thread_ms", Round(Median(again.MainThread))},
                                    {"frames_at_once_share", Round(again.AtOnce)},
                                    {"floor_main_thread_ms", Round(Median(again.FloorMainThread))},
                                    {"nodes_made_in_rerun", nodesMade},
                                    {"rss_mb_after_battle_1", battles.FirstMegabytes},
                                    {"rss_mb_after_battle_50", battles.LastMegabytes},
                                    {"nodes_after_battle_1", battles.FirstNodes},
                                    {"nodes_after_battle_50", battles.LastNodes}};
    out << figures.dump() << '\n';
}

} // namespace cinderline
