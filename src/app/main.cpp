/*
 * Turns the command line into the game's options, prepares the data folder and the log, then runs
 * the game in a loop. Each round creates a new application and a new game on top of it. A round
 * that ends without a restart request returns the run's exit code, and a failed start returns 1.
 * The options are read once and shared by all rounds.
 */
#include "app/game.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_messagebox.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <regex>

int main(int argc, char** argv) {
    veloria::GameOptions options;
    std::string data, backend, size = "540x960";
    bool gallery = false, developer = false, offersSandbox = false;
    CLI::App cli{"Veloria: run your own beauty salon."};
    cli.add_option("--data", data, "folder for saves, preferences and logs (default: the XDG data folder)");
    cli.add_option("--backend", backend, "address of a veloria-backend server (default: built in)");
    cli.add_option("--size", size, "window size in pixels, WxH")
        ->check(CLI::Validator(
            [](std::string& value) {
                // An empty string means the value is accepted. Each side must have two to five
                // digits, so "540x960" passes and "5x960" is refused; the conversion to numbers
                // further down relies on this.
                return std::regex_match(value, std::regex(R"(\d{2,5}x\d{2,5})"))
                           ? std::string()
                           : "expected WxH, such as 540x960";
            },
            "WxH"));
    cli.add_flag("--gallery", gallery, "open the developer gallery of widgets instead of the game");
    auto* developerFlag =
        cli.add_flag("--developer", developer,
                     "developer tools: the cheat panel, the formula editor and the debug overlays");
    // The parser refuses this flag unless --developer is given too.
    cli.add_flag("--offers-sandbox", offersSandbox,
                 "run the offers alone in their sandbox instead of the game")
        ->needs(developerFlag);
    cli.set_version_flag("--version", std::string("Veloria ") + VELORIA_VERSION);
    // The macro returns from main by itself on a parse error, and also after --help or --version,
    // so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    options.dataDir = data.empty() ? veloria::DefaultDataDir() : std::filesystem::path(data);
    options.contentDir = veloria::DefaultContentDir();
    options.backendUrl = backend;
    if (gallery) options.firstScene = "Gallery";
    options.developer = developer;
    // Assigned after the gallery's scene, so the sandbox wins when both flags are given.
    if (offersSandbox) options.firstScene = "OffersSandbox";
    std::error_code ignored;
    // The error_code overload keeps a failure from throwing; start-up goes on regardless.
    std::filesystem::create_directories(options.dataDir, ignored);
    engine::log::OpenFile((options.dataDir / "veloria.log").string());

    engine::ApplicationOptions appOptions;
    appOptions.title = "Veloria";
    const auto x = size.find('x');
    // For "540x960" x is 3, which gives 540 and 960.
    appOptions.windowSize = {std::stof(size.substr(0, x)), std::stof(size.substr(x + 1))};
    const auto icon = options.contentDir / "art" / "window_icon.png";
    if (std::filesystem::exists(icon)) appOptions.iconPath = icon.string();

    // A deleted account starts the program over: a new application, a new game, a new player.
    while (true) {
        std::string error;
        auto application = engine::Application::Create(appOptions, &error);
        if (!application) return 1;  // the reason is already logged, in one line
        // Declared after the application it refers to, so it is destroyed first at the end of each
        // round.
        veloria::Game game(*application, options);
        if (!game.Services()) {
            // Logged already; the player, who may have started the game without a terminal, reads it here.
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Veloria", game.RefusalText().c_str(),
                                         nullptr) != 0)
                engine::log::Error("The message box did not open: {}", SDL_GetError());
            return 1;
        }
        game.Start();
        // Turns a restart request into a normal quit, which lets Run return to this loop. The
        // Quitting check keeps Quit from being called again while the application is already
        // closing.
        application->GetRuntime().AddSystem([&game, &app = *application] {
            if (game.RestartRequested() && !app.Quitting()) app.Quit();
        });
        // Notes when the first picture reached the window: a frame begins once the one before it is shown,
        // and the frames before the loading screen draw nothing but an empty window.
        application->GetRuntime().AddSystem(
            [&renderer = application->GetRenderer(), shown = false]() mutable {
                // The count belongs to the previous frame, so the message comes one frame after
                // the first drawing. The flag lives in the lambda, so a restarted game logs its
                // own first frame.
                if (shown || renderer.DrawCallsLastFrame() == 0) return;
                shown = true;
                engine::log::Info("First frame shown");
            });
        const int code = application->Run();
        // After a restart request the exit code is dropped and the loop starts another round.
        if (!game.RestartRequested()) return code;
        engine::log::Info("Starting again from start-up");
    }
}
