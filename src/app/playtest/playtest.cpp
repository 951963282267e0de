#include "app/playtest/playtest.h"

#include "app/game.h"
#include "engine/app/application.h"
#include "engine/core/live_counts.h"
#include "engine/core/log.h"
#include "engine/data/json_value.h"
#include "engine/graphics/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/text/text_block.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/startup/save/serialized_info.h"
#include "platform/atomic_file.h"
#include "platform/services.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace veloria {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kDefaultUntil = 30;

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            const auto end = line.find('"', i + 1);
            const auto stop = end == std::string_view::npos ? line.size() : end;
            words.emplace_back("\"" + std::string(line.substr(i + 1, stop - i - 1)) + "\"");
            i = stop + 1;
        } else {
            const auto end = line.find(' ', i);
            const auto stop = end == std::string_view::npos ? line.size() : end;
            words.emplace_back(line.substr(i, stop - i));
            i = stop;
        }
    }
    return words;
}

std::optional<double> Number(const std::string& word) {
    try {
        std::size_t used = 0;
        const double value = std::stod(word, &used);
        if (used != word.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

long ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    }
    return 0;
}

/// A node's rectangle in window pixels (a screen canvas's world space is the window's pixels).
engine::Rect WindowRect(const engine::Node& node) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Rect local = rect->LocalRect();
    const engine::Vec2 a = node.TransformPoint(local.Min()), b = node.TransformPoint(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Whether a point is cut away by a mask above the node (a scroll view's viewport).
bool MaskedOut(const engine::Node& node, engine::Vec2 point) {
    for (const engine::Node* up = node.Parent(); up; up = up->Parent()) {
        if (up->GetComponent<engine::RectMask>() && !WindowRect(*up).Contains(point)) return true;
    }
    return false;
}

/// The text a node shows: its label's, or for a button its caption's.
std::string VisibleTextOf(const engine::Node& node) {
    if (auto* label = node.GetComponent<engine::Label>()) return label->PlainText();
    // A button is named by its caption; a list or a panel is not named by the first text inside it.
    if (!node.GetComponent<engine::Button>()) return {};
    if (auto* label = node.GetComponentInChildren<engine::Label>()) return label->PlainText();
    return {};
}

/// Whether a label's text was cut by its overflow mode, or its ink runs past the label's box or the box of
/// what holds it (a row that sized the label to its text) by more than a pixel.
bool TextOverflows(engine::Node& node) {
    auto* label = node.GetComponent<engine::Label>();
    auto* rect = node.GetComponent<engine::RectTransform>();
    if (!label || !rect || label->PlainText().empty() || !label->Block()) return false;
    (void)label->LineCount();  // lays the text out in the label's present box, as drawing would
    const engine::TextLayout& layout = label->Block()->Layout();
    if (layout.clipped) return true;
    const engine::Rect box = rect->LocalRect();
    const engine::Vec2 inkMin{box.x + layout.bounds.x, box.y + layout.bounds.y};
    const engine::Vec2 inkMax{inkMin.x + layout.bounds.width, inkMin.y + layout.bounds.height};
    constexpr float kSlack = 1;
    const auto outside = [](engine::Vec2 a, engine::Vec2 b, const engine::Rect& r) {
        return std::min(a.x, b.x) < r.x - kSlack || std::min(a.y, b.y) < r.y - kSlack ||
               std::max(a.x, b.x) > r.x + r.width + kSlack || std::max(a.y, b.y) > r.y + r.height + kSlack;
    };
    if (outside(inkMin, inkMax, box)) return true;
    engine::Node* holder = node.Parent();
    auto* holderRect = holder ? holder->GetComponent<engine::RectTransform>() : nullptr;
    if (!holderRect || holderRect->LocalRect().width <= 0 || holderRect->LocalRect().height <= 0)
        return false;
    return outside(holder->InverseTransformPoint(node.TransformPoint(inkMin)),
                   holder->InverseTransformPoint(node.TransformPoint(inkMax)), holderRect->LocalRect());
}

/// Whether a save field holds moments (unix milliseconds): the save names them so.
bool IsStampField(std::string_view key) {
    static constexpr std::string_view kSuffixes[] = {"At", "Date", "Stamp", "Stamps", "Time", "timestamp"};
    static constexpr std::string_view kNames[] = {"PreviousStart", "FirstSignIn", "LatestReward"};
    for (std::string_view suffix : kSuffixes)
        if (key.ends_with(suffix)) return true;
    return std::find(std::begin(kNames), std::end(kNames), key) != std::end(kNames);
}

/// Moves every moment of a save by `shift`. A stamp field that holds no moment (0 for none, or a span)
/// stays as it is.
void ShiftStamps(engine::JsonValue& value, std::int64_t shift, bool stamp = false) {
    // From 2001 to 5138: nothing but a moment is written this large under a stamp's name.
    constexpr std::int64_t kEarliest = 1'000'000'000'000, kLatest = 100'000'000'000'000;
    if (stamp) {
        if (const auto number = value.AsInt64(); number && *number >= kEarliest && *number < kLatest) {
            value = engine::JsonValue(*number + shift);
            return;
        }
    }
    if (auto* array = value.AsArray()) {
        for (auto& item : *array) ShiftStamps(item, shift, stamp);
    } else if (auto* object = value.AsObject()) {
        for (auto& [key, member] : *object) ShiftStamps(member, shift, IsStampField(key));
    }
}

}  // namespace

Playtest::Playtest(Options options) : _options(std::move(options)) {
    // The driver plays without a sound card: the audio library's silent output, and no probing for one.
    setenv("ALSOFT_DRIVERS", "null", 0);
    using namespace std::chrono;
    _virtualNow = _options.startUnixMilliseconds != 0
                      ? _options.startUnixMilliseconds
                      : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    Boot();
}

Playtest::~Playtest() { Shutdown(); }

void Playtest::Boot(bool draw) {
    engine::ApplicationOptions appOptions;
    appOptions.headless = true;
    appOptions.windowSize = {_options.width, _options.height};
    std::string error;
    _application = engine::Application::Create(appOptions, &error);
    if (draw && !_application->EnableDrawing(&error))
        engine::log::Error("The restarted game cannot draw: {}", error);
    auto& runtime = _application->GetRuntime();
    runtime.SetClock(engine::Clock([this] { return _virtualNow; }));
    _game = std::make_unique<Game>(*_application, _options.game);
    // A refused start plays nothing: the script stops with the player's message.
    if (!_game->Services()) return;
    _game->Start();
    Step();
}

void Playtest::Shutdown() {
    if (_application) _application->GetRuntime().GetDispatcher().WaitIdle(std::chrono::seconds(10));
    _game.reset();
    _application.reset();
}

void Playtest::Step(bool draw) {
    auto& runtime = _application->GetRuntime();
    const auto start = std::chrono::steady_clock::now();
    // Only a screenshot's frame is drawn: drawing without a window is slow, and nothing else looks at it.
    draw = draw && _application->CanDraw();
    _application->Frame(engine::Seconds(kFrame), draw);
    // Hand each drawn frame over, as a window would: the driver keeps every unswapped frame's buffers.
    if (draw) _application->GetDisplay()->Present();
    _frameMs.push_back(_application->LastLogicMilliseconds());
    (void)start;
    ++_frames;
    _virtualNow += static_cast<std::int64_t>(std::llround(kFrame * 1000));
    // Disk and network work finishes between frames, so every run of a script sees the same order.
    runtime.GetDispatcher().WaitIdle(std::chrono::seconds(30));
}

void Playtest::Restart(double seconds) {
    const bool drawing = _application->CanDraw();
    Shutdown();
    _virtualNow += static_cast<std::int64_t>(std::llround(seconds * 1000));
    Boot(drawing);
}

void Playtest::Play(double seconds, bool draw) {
    const auto frames = static_cast<long>(std::llround(seconds / kFrame));
    for (long i = 0; i < frames; ++i) {
        Step(draw);
        StartOverWhenAsked();
    }
}

void Playtest::StartOverWhenAsked() {
    if (_game->RestartRequested()) Restart(0);
}

std::vector<double> Playtest::TakeFrameMilliseconds() { return std::exchange(_frameMs, {}); }

std::vector<Playtest::Visible> Playtest::Screen() {
    std::vector<Visible> visible;
    auto& runtime = _application->GetRuntime();
    const engine::Vec2 window = _application->FramebufferSize();
    // World canvases show through the topmost camera that draws them.
    std::vector<const engine::Camera*> cameras;
    for (engine::Scene* scene : runtime.GetScenes().Loaded()) {
        for (const engine::Camera* camera : scene->Cameras())
            if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    for (engine::Scene* scene : runtime.GetScenes().Loaded()) {
        for (engine::Canvas* canvas : scene->Canvases()) {
            // Root canvases only: their descendants (nested canvases too) are walked below.
            if (!canvas->IsActiveAndEnabled()) continue;
            if (canvas->GetNode().Parent() &&
                canvas->GetNode().Parent()->GetComponentInParent<engine::Canvas>())
                continue;
            if (canvas->GetSpace() == engine::Canvas::Space::Screen) {
                canvas->FitScreen(window);
                // A screen canvas's world space is the window's pixels.
                AddVisible(*canvas, [](engine::Vec2 point) { return point; }, visible);
                continue;
            }
            const engine::Camera* camera = nullptr;  // the last drawn: highest depth, later at equal depth
            for (const engine::Camera* candidate : cameras) {
                if (!(candidate->CullingMask() & (1u << canvas->RenderLayer()))) continue;
                if (!camera || candidate->Depth() >= camera->Depth()) camera = candidate;
            }
            if (!camera) continue;
            AddVisible(
                *canvas,
                [camera, window](engine::Vec2 point) { return camera->WorldToScreen(point, window); },
                visible);
        }
    }
    return visible;
}

void Playtest::AddVisible(engine::Canvas& canvas, const std::function<engine::Vec2(engine::Vec2)>& toWindow,
                          std::vector<Visible>& visible) {
    auto& events = _application->GetEvents();
    const engine::Vec2 window = _application->FramebufferSize();
    if (canvas.LayoutDirty()) canvas.Layout();
    for (engine::Graphic* graphic : canvas.GetNode().GetComponentsInChildren<engine::Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        auto* rect = graphic->GetNode().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Rect local = rect->LocalRect();
        const engine::Vec2 a = toWindow(graphic->GetNode().TransformPoint(local.Min()));
        const engine::Vec2 b = toWindow(graphic->GetNode().TransformPoint(local.Max()));
        Visible item;
        item.path = graphic->GetNode().Path();
        item.text = VisibleTextOf(graphic->GetNode());
        item.overflows = TextOverflows(graphic->GetNode());
        item.x = std::min(a.x, b.x);
        item.y = std::min(a.y, b.y);
        item.width = std::abs(b.x - a.x);
        item.height = std::abs(b.y - a.y);
        auto& node = graphic->GetNode();
        auto* button = node.GetComponent<engine::Button>();
        bool tappable = button != nullptr;
        for (const auto& component : node.Components()) {
            if (dynamic_cast<engine::ClickHandler*>(component.get()) ||
                dynamic_cast<engine::PointerDownHandler*>(component.get()))
                tappable = true;
        }
        item.tappable = tappable;
        item.disabled = button && !button->Interactable().Value();
        const engine::Vec2 centre{item.x + item.width / 2, item.y + item.height / 2};
        item.clipped = centre.x < 0 || centre.y < 0 || centre.x > window.x || centre.y > window.y ||
                       (canvas.GetSpace() == engine::Canvas::Space::Screen && MaskedOut(node, centre));
        item.node = &node;
        if (item.tappable) {
            engine::Graphic* hit = events.HitTest(centre);
            item.covered = !hit || (&hit->GetNode() != &node && !hit->GetNode().IsDescendantOf(node));
        }
        if (item.width <= 0 || item.height <= 0) continue;
        visible.push_back(std::move(item));
    }
}

std::optional<Playtest::Visible> Playtest::Find(std::string_view target) {
    const bool byText = target.size() >= 2 && target.front() == '"';
    const std::string wanted(byText ? target.substr(1, target.size() - 2) : target);
    std::optional<Visible> fallback;
    for (auto& item : Screen()) {
        const bool matches =
            byText ? item.text == wanted : (item.path == wanted || item.path.ends_with("/" + wanted));
        // Tapping a caption taps the button it sits on, as a finger would.
        if (!matches) continue;
        if (item.tappable && !item.clipped) return item;
        if (!fallback) fallback = item;
    }
    return fallback;
}

bool Playtest::Press(float x, float y, double holdSeconds, std::string& error) {
    auto& input = _application->GetInput();
    input.PointerDown(engine::Input::kMouse, {x, y});
    Step();
    Play(holdSeconds);
    input.PointerUp(engine::Input::kMouse, {x, y});
    Step();
    (void)error;
    return true;
}

std::string Playtest::Stats() {
    std::vector<double> sorted = _frameMs;
    std::sort(sorted.begin(), sorted.end());
    auto percentile = [&](double p) {
        if (sorted.empty()) return 0.0;
        const auto index = static_cast<std::size_t>(std::min(
            static_cast<double>(sorted.size() - 1), std::floor(p * static_cast<double>(sorted.size()))));
        return sorted[index];
    };
    auto& runtime = _application->GetRuntime();
    std::size_t nodes = 0;
    for (auto* scene : runtime.GetScenes().Loaded()) nodes += scene->NodeCount();
    const std::string line = fmt::format(
        R"({{"frames":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"draw_calls":{},"nodes":{},"tasks":{},"tweens":{},"subscriptions":{},"texture_mib":{:.1f},"rss_mib":{},"errors":{}}})",
        _frameMs.size(), percentile(0.5), percentile(0.99), _application->GetRenderer().DrawCallsLastFrame(),
        nodes, engine::LiveCounts::tasks, engine::LiveCounts::tweens, engine::LiveCounts::subscriptions,
        double(_application->GetTextures().TextureBytes()) / (1024.0 * 1024.0), ResidentMiB(),
        engine::log::ErrorCount());
    _frameMs.clear();
    return line;
}

bool Playtest::Run(std::string_view line, std::string& error) {
    StartOverWhenAsked();
    const auto words = SplitWords(line);
    if (words.empty() || words[0].starts_with('#')) return true;
    const std::string& command = words[0];
    if (!_game->WiringProblems().empty() && command != "restart")
        return error = "the game stopped: " + _game->WiringProblems().front(), false;
    auto argument = [&](std::size_t i) -> std::optional<double> {
        return i < words.size() ? Number(words[i]) : std::nullopt;
    };
    auto& input = _application->GetInput();
    if (command == "wait") {
        auto seconds = argument(1);
        if (!seconds || *seconds < 0) return error = "wait needs seconds", false;
        Play(*seconds);
        return true;
    }
    if (command == "until") {
        if (words.size() < 2) return error = "until needs a target", false;
        const double limit = argument(2).value_or(kDefaultUntil);
        for (double waited = 0; waited <= limit; waited += kFrame) {
            auto found = Find(words[1]);
            if (found && !found->clipped) return true;
            Step();
            StartOverWhenAsked();
        }
        return error = words[1] + " did not appear within " + fmt::format("{}", limit) + " s", false;
    }
    if (command == "tap" || command == "hold") {
        float x = 0, y = 0;
        double hold = 0;
        if (command == "tap" && words.size() == 3 && argument(1) && argument(2)) {
            x = float(*argument(1));
            y = float(*argument(2));
        } else {
            if (words.size() < 2) return error = command + " needs a target", false;
            auto found = Find(words[1]);
            if (!found) return error = words[1] + " is not on screen", false;
            if (found->clipped) return error = words[1] + " is off screen", false;
            if (found->covered) return error = words[1] + " is covered", false;
            if (found->disabled) return error = words[1] + " is disabled", false;
            x = found->x + found->width / 2;
            y = found->y + found->height / 2;
            if (command == "hold") {
                auto seconds = argument(2);
                if (!seconds) return error = "hold needs seconds", false;
                hold = *seconds;
            }
        }
        return Press(x, y, hold, error);
    }
    if (command == "drag") {
        if (words.size() < 6) return error = "drag needs X1 Y1 X2 Y2 S", false;
        const float x1 = float(argument(1).value_or(0)), y1 = float(argument(2).value_or(0));
        const float x2 = float(argument(3).value_or(0)), y2 = float(argument(4).value_or(0));
        const double seconds = std::max(kFrame, argument(5).value_or(0.3));
        input.PointerDown(engine::Input::kMouse, {x1, y1});
        Step();
        const int steps = std::max(1, int(std::llround(seconds / kFrame)));
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            input.PointerMove(engine::Input::kMouse, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
            Step();
        }
        input.PointerUp(engine::Input::kMouse, {x2, y2});
        Step();
        return true;
    }
    if (command == "wheel") {
        auto steps = argument(1);
        if (!steps) return error = "wheel needs a number", false;
        input.Wheel(float(*steps));
        Step();
        return true;
    }
    if (command == "key") {
        if (words.size() < 2) return error = "key needs a name", false;
        input.KeyDown(words[1]);
        Step();
        input.KeyUp(words[1]);
        Step();
        return true;
    }
    if (command == "minigame") {
        // The way the big event's play button starts the manicure game.
        auto* miniGames = StaticDependenciesResolver::Resolve<IMiniGamesService>();
        if (!miniGames) return error = "there is no salon to play a mini game in", false;
        if (!miniGames->Start(MiniGameType::Manicure, MiniGameRunSource::FromHud))
            return error = "a mini game is already being played", false;
        Step();
        return true;
    }
    if (command == "type") {
        const auto at = line.find("type");
        input.TextInput(line.substr(at + 5));
        Step();
        return true;
    }
    if (command == "screen") {
        for (const auto& item : Screen()) {
            std::string flags;
            if (item.disabled) flags += " disabled";
            if (item.covered) flags += " covered";
            if (item.clipped) flags += " clipped";
            if (item.overflows) flags += " overflows";
            const std::string out = fmt::format(
                "{:.0f},{:.0f} {:.0f}x{:.0f} {}{}{}{}", item.x, item.y, item.width, item.height, item.path,
                item.text.empty() ? "" : " \"" + item.text + "\"", item.tappable ? " tappable" : "", flags);
            if (output) output(out);
        }
        return true;
    }
    if (command == "shot") {
        if (words.size() < 2) return error = "shot needs a file", false;
        if (!_application->CanDraw()) {
            // A lone command (scripts enable drawing before their first line): start over with a context,
            // and come back to the salon when that is where the game stood.
            const auto* states = StaticDependenciesResolver::Resolve<IApplicationStateMachine>();
            const bool inSalon = states != nullptr && states->IsRunningMainState();
            if (!StartDrawing(error)) return false;
            if (!inSalon) {
                Play(0.5);
            } else if (!PassOpening(error)) {
                return false;
            }
        }
        Step(true);
        return _application->SaveScreenshot(words[1], &error);
    }
    if (command == "away") {
        auto seconds = argument(1);
        if (!seconds || *seconds < 0) return error = "away needs seconds", false;
        _application->SetBackground(true);
        Step();
        _virtualNow += static_cast<std::int64_t>(std::llround(*seconds * 1000));
        _application->SetBackground(false);
        Step();
        return true;
    }
    if (command == "restart") {
        Restart(argument(1).value_or(0));
        return true;
    }
    if (command == "stats") {
        if (output) output(Stats());
        return true;
    }
    if (command == "backend") {
        auto* services = _game->Services();
        if (!services) return error = "the game has no platform services: " + _game->Problem(), false;
        if (words.size() < 2 || (words[1] != "down" && words[1] != "up"))
            return error = "backend down or backend up", false;
        services->SetBackendConnected(words[1] == "up");
        Step();
        return true;
    }
    if (command == "reveal") {
        if (words.size() < 2) return error = "reveal needs a target", false;
        // Drags the scroll view that holds the target, as a finger would, until it shows.
        constexpr int kMostDrags = 30;
        engine::Vec2 lastTarget{0, 0};
        for (int attempt = 0; attempt < kMostDrags; ++attempt) {
            auto found = Find(words[1]);
            if (!found) return error = words[1] + " is nowhere on this screen", false;
            engine::Node* scroller = found->node;
            while (scroller && !scroller->GetComponent<engine::ScrollView>()) scroller = scroller->Parent();
            const bool inWorld = !scroller && InWorld(*found->node);
            const engine::Vec2 window = _application->FramebufferSize();
            const engine::Vec2 centre = window / 2.0f;
            const engine::Vec2 target{found->x + found->width / 2, found->y + found->height / 2};
            // Something in the salon under a button on the screen's edge is not yet in reach: a finger
            // drags it out from under, towards the middle. In the middle, whatever covers it is a window.
            // A camera at its limit moves it no more: then it is as far out as a finger gets it.
            const bool underTheEdge = inWorld && found->covered && glm::length(centre - target) > 20.0f &&
                                      (attempt == 0 || glm::length(target - lastTarget) > 1.0f);
            lastTarget = target;
            if (!found->clipped && !underTheEdge) return true;
            std::string ignored;
            if (inWorld) {
                // Something in the salon: drag the world under the camera, from the middle of the screen,
                // at most a third of the screen a time.
                const engine::Vec2 step = glm::clamp(centre - target, -window / 3.0f, window / 3.0f);
                Run(fmt::format("drag {} {} {} {} 0.4", centre.x, centre.y, centre.x + step.x,
                                centre.y + step.y),
                    ignored);
                Play(0.6);
                continue;
            }
            if (!scroller) return error = words[1] + " is off screen and nothing scrolls it", false;
            const engine::Rect view = WindowRect(*scroller);
            const float targetY = found->y + found->height / 2;
            const bool below = targetY > view.Center().y;
            // As far as the target lies past the edge and a little more, at most most of the view: a full
            // swipe flings a target just past the edge right past it, to the far end of the list.
            const float past = below ? targetY - view.y - view.height : view.y - targetY;
            const float reach = std::min(past + found->height / 2 + view.height * 0.1f, view.height * 0.6f);
            const float from = view.y + view.height * (below ? 0.8f : 0.2f);
            const float to = from + (below ? -reach : reach);
            const std::string drag =
                fmt::format("drag {} {} {} {} 0.4", view.Center().x, from, view.Center().x, to);
            Run(drag, ignored);
            Play(0.6);
        }
        return error = words[1] + " cannot be brought on screen", false;
    }
    error = "unknown command " + command;
    return false;
}

bool Playtest::InWorld(const engine::Node& node) {
    const auto* canvas = node.GetComponentInParent<engine::Canvas>();
    return canvas && canvas->GetSpace() == engine::Canvas::Space::World;
}

bool Playtest::StartDrawing(std::string& error) {
    // The game goes first: its sheets free their textures in the renderer they came from, and are loaded
    // again into the real one.
    _application->GetRuntime().GetScenes().Clear();
    _game.reset();
    // Without a window the drawing runs on the processor; two threads draw a screenshot quickly enough and
    // leave the rest of the machine to tests that run beside this one. A value set by the caller wins.
    ::setenv("LP_NUM_THREADS", "2", 0);
    if (!_application->EnableDrawing(&error)) return false;
    _game = std::make_unique<Game>(*_application, _options.game);
    _game->Start();
    Step();
    return true;
}

bool Playtest::PassOpening(std::string& error, bool orFirstGame) {
    // The note and the form slide in: a tap lands once the button has stood still for a moment. The salon is
    // up once the game has stood in its main state for a second with neither of them nor the loading screen
    // on screen; a window of the game's own (a welcome back, a reward) may be open.
    constexpr double kLongest = 60, kSettle = 0.5, kUp = 1;
    constexpr const char* kAnswers[] = {"PrivacyWindow/Window/Accept",
                                        "SimulatedConsentForm/Window/Choices/GeneralAds"};
    std::optional<Visible> last;
    double still = 0, up = 0;
    for (double waited = 0; waited < kLongest; waited += kFrame) {
        std::optional<Visible> answer;
        const auto* states = StaticDependenciesResolver::Resolve<IApplicationStateMachine>();
        const bool main =
            states != nullptr && (states->IsRunningMainState() || (orFirstGame && !states->IsLoading()));
        bool loading = false;
        for (auto& item : Screen()) {
            if (item.path.rfind("LoadingScreen/", 0) == 0) loading = true;
            for (const char* target : kAnswers) {
                if (!answer && item.path.ends_with(target) && item.tappable && !item.covered && !item.clipped)
                    answer = item;
            }
        }
        up = main && !answer && !loading ? up + kFrame : 0;
        if (up >= kUp) return true;
        const bool same = answer && last && answer->path == last->path && answer->x == last->x &&
                          answer->y == last->y && answer->width == last->width;
        still = same ? still + kFrame : 0;
        last = answer;
        if (answer && still >= kSettle) {
            if (!Press(answer->x + answer->width / 2, answer->y + answer->height / 2, 0, error)) return false;
            last.reset();
            still = 0;
            continue;
        }
        Step();
    }
    error = "the salon did not come up within a minute";
    return false;
}

bool Playtest::StartFromSave(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return error = "cannot read " + file.string(), false;
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string problem;
    const auto save = ReadSave(text, &problem);
    auto document = engine::ParseJson(text);
    if (!save || !document || !document->IsObject())
        return error = file.string() + " is no save: " + problem, false;
    // A first start signs a player in; the save becomes that player's local copy, newer than anything in the
    // cloud, so the next start loads it.
    if (!PassOpening(error, true)) return false;
    auto* credentials = StaticDependenciesResolver::Resolve<ICredentials>();
    if (!credentials || credentials->UserID().empty()) return error = "no player signed in", false;
    const std::filesystem::path copy = _options.game.dataDir / (credentials->UserID() + ".sv");
    const std::int64_t saved = save->CreatedAt > 0 ? save->CreatedAt : _virtualNow;
    ShiftStamps(*document, _virtualNow - saved);
    if (auto* created = document->Find("CreatedAt")) *created = engine::JsonValue(_virtualNow);
    const bool drawing = _application->CanDraw();
    Shutdown();
    if (const auto written = platform::WriteFileAtomically(copy, engine::WriteJson(*document)); !written.Ok())
        return error = copy.string() + ": " + written.error, false;
    Boot(drawing);
    return PassOpening(error);
}

bool Playtest::RunScript(std::string_view script, std::string& failure) {
    if (!_game->Services()) {
        failure = "the game refused to start: " + _game->RefusalText();
        return false;
    }
    // The drawing context is made only when a script takes screenshots, so other runs stay small; it is
    // made before the first line, so the screenshots show the game as the script left it.
    std::istringstream scan{std::string(script)};
    for (std::string line; std::getline(scan, line);) {
        const auto words = SplitWords(line);
        if (!words.empty() && words[0] == "shot" && !_application->CanDraw()) {
            std::string error;
            if (!StartDrawing(error)) {
                failure = "cannot draw: " + error;
                return false;
            }
            break;
        }
    }
    std::istringstream lines{std::string(script)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string error;
        if (!Run(line, error)) {
            failure = fmt::format("line {}: {}: {}", number, line, error);
            return false;
        }
    }
    return true;
}

}  // namespace veloria
