/*
 * Turns command-line options into Playtest options, then runs a script of commands against the
 * game and prints what it outputs. The script is read whole, from a file or standard input, before
 * the game is built. A given save is loaded ahead of the first command. The exit code is 2 for an
 * unreadable script file and 1 when the save or the script fails.
 */
#include "app/playtest/playtest.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    veloria::Playtest::Options options;
    std::string data, script, size = "540x960", locale, backend, save;
    std::uint64_t seed = 1;
    std::int64_t time = 0;
    bool gallery = false, noTutorial = false, developer = false, offersSandbox = false;
    CLI::App cli{"Plays Veloria without a window, one command a line, on a virtual clock."};
    cli.add_option("--data", data, "data folder (default: a fresh temporary one)");
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--time", time, "virtual clock start, unix milliseconds (default: now)");
    cli.add_option("--size", size, "window size WxH");
    cli.add_option("--locale", locale, "language code");
    cli.add_option("--backend", backend, "address of a veloria-backend server");
    cli.add_flag("--no-tutorial", noTutorial, "start a new game without the tutorial's lessons");
    cli.add_flag("--developer", developer,
                 "with the developer tools: the cheat panel, formula editor, overlays");
    // CLI11 rejects the sandbox flag at parsing unless `--developer` is also given.
    cli.add_flag("--offers-sandbox", offersSandbox, "start in the offers sandbox (a developer run)")
        ->needs("--developer");
    cli.add_flag("--gallery", gallery, "start in the developer gallery instead of the game");
    cli.add_option("--save", save, "go on from this saved game, its time stamps moved to the present");
    cli.add_option("script", script, "script file (default: standard input)");
    CLI11_PARSE(cli, argc, argv);

    // The name is copied into `data` inside this block because mkdtemp returns a pointer into the
    // local `pattern`.
    if (data.empty()) {
        char pattern[] = "/tmp/veloria-playtest-XXXXXX";
        if (const char* made = mkdtemp(pattern)) data = made;
    }
    options.game.dataDir = data;
    options.game.contentDir = veloria::DefaultContentDir();
    options.game.locale = locale;
    options.game.backendUrl = backend;
    options.game.seed = seed;
    // The order decides when both flags are given: the later assignment wins and the sandbox
    // opens.
    if (gallery) options.game.firstScene = "Gallery";
    if (offersSandbox) options.game.firstScene = "OffersSandbox";
    options.game.tutorial = !noTutorial;
    options.game.developer = developer;
    options.startUnixMilliseconds = time;
    // Splits at the first 'x': "540x960" gives width 540 and height 960. Text without an 'x'
    // leaves the width and height that Options already has.
    const auto x = size.find('x');
    if (x != std::string::npos) {
        options.width = std::stof(size.substr(0, x));
        options.height = std::stof(size.substr(x + 1));
    }

    std::stringstream text;
    if (script.empty()) {
        // Reads to the end of input, so commands typed by hand start running only once the input
        // is closed.
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(script);
        if (!in) {
            std::fprintf(stderr, "veloria-playtest: cannot read %s\n", script.c_str());
            return 2;
        }
        text << in.rdbuf();
    }
    veloria::Playtest playtest(options);
    // Connected before the save is loaded and the script runs, so output from either step reaches
    // stdout.
    playtest.output = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    std::string failure;
    // The empty check comes first, so without `--save` StartFromSave is not called and the script
    // begins on the game as the options set it up.
    if (!save.empty() && !playtest.StartFromSave(save, failure)) {
        std::fprintf(stderr, "veloria-playtest: %s\n", failure.c_str());
        return 1;
    }
    if (!playtest.RunScript(text.str(), failure)) {
        std::fprintf(stderr, "veloria-playtest: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
