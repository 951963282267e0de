#pragma once

#include "app/game_options.h"
#include "engine/render/draw_types.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
class Canvas;
class Node;
}  // namespace engine

namespace veloria {

class Game;

/// Plays the real game without a window, on a virtual clock that steps 60 frames a second as fast as it can.
/// Between frames it lets pending disk and network work finish, so that runs repeat. Commands find things by
/// their visible text or node name and tap them through the real input path, so a covered or disabled button
/// fails as it would for a player. Scenario tests drive the game with this class.
class Playtest {
public:
    struct Options {
        GameOptions game;
        std::int64_t startUnixMilliseconds = 0;  ///< 0: now
        float width = 540, height = 960;
    };

    explicit Playtest(Options options);
    ~Playtest();

    /// Runs one command line ("tap \"Buy\"", "wait 2"). Returns false with the reason in `error`.
    bool Run(std::string_view line, std::string& error);
    /// Runs a script, stopping at the first failing line; `failure` gets "line N: command: reason".
    bool RunScript(std::string_view script, std::string& failure);
    /// Goes on from a saved game as its returning player: the save's time stamps are moved to the present
    /// and the privacy note and the consent form are answered on the way in. False, with the reason, when
    /// the file holds no save or the salon does not come up.
    bool StartFromSave(const std::filesystem::path& file, std::string& error);

    /// Something on screen that a player can see or tap.
    struct Visible {
        std::string path;
        std::string text;
        float x = 0, y = 0, width = 0, height = 0;  ///< window pixels
        bool tappable = false;
        bool disabled = false;
        bool covered = false;
        bool clipped = false;
        bool overflows = false;  ///< a label whose text is cut or runs past its box
        engine::Node* node = nullptr;
    };
    [[nodiscard]] std::vector<Visible> Screen();

    /// Plays `seconds` of game time; `draw` draws every frame.
    void Play(double seconds, bool draw = false);
    /// Answers the privacy note and the consent form, as a new player does, until the salon is up.
    /// `orFirstGame`: a new player's first run, which opens on a mini game before the salon, counts as past.
    bool PassOpening(std::string& error, bool orFirstGame = false);
    /// The processor time of each frame since the last call (input, simulation and building the picture,
    /// before the graphics calls), in milliseconds.
    [[nodiscard]] std::vector<double> TakeFrameMilliseconds();
    [[nodiscard]] engine::Application& GetApplication() { return *_application; }
    [[nodiscard]] Game& GetGame() { return *_game; }
    /// What the game was started with (its data and content folders).
    [[nodiscard]] const GameOptions& Settings() const { return _options.game; }
    /// Lines written by `screen` and `stats`.
    std::function<void(const std::string&)> output;

private:
    /// `draw`: with a drawing context from the first frame, as a restart of a drawing run keeps it.
    void Boot(bool draw = false);
    bool StartDrawing(std::string& error);
    void Shutdown();
    /// Ends the game and starts a new one `seconds` later, drawing when this one drew.
    void Restart(double seconds);
    /// A game that asked to start over (its account deleted) starts again in a new application, as the
    /// program does: between commands and while waiting, never in the middle of a tap or a drag.
    void StartOverWhenAsked();
    /// One frame of game time; `draw` also draws it.
    void Step(bool draw = false);
    /// Adds the graphics of a root canvas; `toWindow` maps its world space to window pixels.
    void AddVisible(engine::Canvas& canvas, const std::function<engine::Vec2(engine::Vec2)>& toWindow,
                    std::vector<Visible>& visible);
    std::optional<Visible> Find(std::string_view target);
    /// Lies on a world canvas, so the camera brings it on screen.
    [[nodiscard]] static bool InWorld(const engine::Node& node);
    bool Press(float x, float y, double holdSeconds, std::string& error);
    std::string Stats();

    Options _options;
    std::int64_t _virtualNow = 0;  ///< ms, moves with every frame and with `away`
    std::unique_ptr<engine::Application> _application;
    std::unique_ptr<Game> _game;
    std::vector<double> _frameMs;
    std::uint64_t _frames = 0;
};

}  // namespace veloria
