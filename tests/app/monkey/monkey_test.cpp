// A seeded monkey plays the salon: it taps what is on screen (and now and then anywhere), drags, scrolls,
// hides the game, restarts it and cuts the backend, at random. Whatever it did, the salon must come up again
// and customers must still pay; only deleting the account may take progress back, and then the new game must
// work as well. The suite plays a few game minutes of one seed; VELORIA_MONKEY_HOURS and
// VELORIA_MONKEY_SEEDS ("1,2,3") make the long runs.
#include "app/playtest/playtest.h"
#include "app/scenarios/salon_script.h"
#include "app/scenarios/scenario.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

double MonkeyHours() {
    const char* hours = std::getenv("VELORIA_MONKEY_HOURS");
    return hours ? std::atof(hours) : 0.05;
}

std::vector<unsigned> MonkeySeeds() {
    std::vector<unsigned> seeds;
    const char* text = std::getenv("VELORIA_MONKEY_SEEDS");
    std::stringstream list(text ? text : "1");
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) seeds.push_back(static_cast<unsigned>(std::stoul(item)));
    return seeds;
}

/// Counts payments through the event bus; a restart makes the bus anew, so it listens again after each.
class PaymentCounter {
public:
    PaymentCounter() { Listen(); }
    void Listen() {
        _life.emplace();
        veloria::EventsHolder<veloria::OnCustomerPaidOff>::Subscribe(
            *_life, std::function<void(const veloria::OnCustomerPaidOff&)>(
                        [this](const veloria::OnCustomerPaidOff&) { ++payments; }));
    }
    std::size_t payments = 0;

private:
    std::optional<engine::Lifetime> _life;
};

/// How far the player has come: rooms open, then the level. Only deleting the account may take it back.
struct Progress {
    std::size_t rooms = 0;
    std::int32_t level = 0;
    auto operator<=>(const Progress&) const = default;
};

/// The signed-in player while the game is in its main state, else empty.
std::string CurrentPlayer() {
    const auto* states = veloria::StaticDependenciesResolver::Resolve<veloria::IApplicationStateMachine>();
    const auto* credentials = veloria::StaticDependenciesResolver::Resolve<veloria::ICredentials>();
    if (!states || !states->IsRunningMainState() || !credentials) return {};
    return credentials->UserID();
}

/// The progress of the salon on screen, or none while the game is not in its main state.
std::optional<Progress> CurrentProgress() {
    const auto* states = veloria::StaticDependenciesResolver::Resolve<veloria::IApplicationStateMachine>();
    auto* salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
    if (!states || !states->IsRunningMainState() || !salon) return std::nullopt;
    return Progress{salon->AvailableAreaList().Count(), veloria::PlayerData::CurrentLevel()};
}

struct Figures {
    std::size_t taps = 0, blindTaps = 0, drags = 0, wheels = 0, aways = 0, restarts = 0, quits = 0;
    std::size_t cuts = 0, deletions = 0, paymentsDuringRun = 0, paymentsAfter = 0, errors = 0;
    bool rebuilt = false;
    double wallSeconds = 0;
};

class Monkey {
public:
    Monkey(veloria::Playtest& playtest, unsigned seed, std::filesystem::path dataDir)
        : _playtest(playtest), _random(seed), _dataDir(std::move(dataDir)) {}

    /// Plays `seconds` of game time at random.
    void Run(double seconds) {
        const auto wallStart = std::chrono::steady_clock::now();
        const auto errorsBefore = engine::log::ErrorCount();
        double played = 0;
        while (played < seconds) {
            Act();
            const double rest = Between(0.1, 3);
            _playtest.Play(rest);
            played += rest + _lastActionSeconds;
            WatchProgress();
            if (_playtest.GetApplication().Quitting()) {
                // The player chose to quit (the connection notice can end the game): they start it again.
                Note("quit");
                ++figures.quits;
                Restart();
            }
        }
        figures.paymentsDuringRun = _payments.payments;
        figures.errors = engine::log::ErrorCount() - errorsBefore;
        figures.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }

    /// The backend comes back and the game starts again: the salon must come up, and customers pay in it.
    std::string Recover() {
        std::string failure;
        if (!_backendDown || _playtest.Run("backend up", failure)) _backendDown = false;
        Restart();
        if (!_playtest.PassOpening(failure)) return "after the run: " + failure;
        WatchProgress();
        figures.paymentsAfter = PaymentsAfterwards();
        if (figures.paymentsAfter == 0 && figures.deletions > 0) {
            // A new game has an empty hall, and the monkey may not have furnished it: the player does.
            // Steps that are done already fail and are passed over; only the payments after them count.
            figures.rebuilt = true;
            std::istringstream script(scenario::FirstFurnitureScript());
            for (std::string line, ignored; std::getline(script, line);) _playtest.Run(line, ignored);
            figures.paymentsAfter = PaymentsAfterwards();
        }
        return {};
    }

    /// "progress kept", or how the run ended with a new game.
    [[nodiscard]] std::string Verdict() const {
        if (!lostProgress.empty()) return "progress lost";
        if (figures.deletions == 0) return "progress kept";
        return fmt::format("account deleted {} time(s), the new game {}{}", figures.deletions,
                           figures.paymentsAfter > 0 ? "works" : "takes no payments",
                           figures.rebuilt ? " (its first salon furnished at the end)" : "");
    }

    /// The first moment the salon went back, with the moves that led there; empty while it never did.
    std::string lostProgress;

    /// What is on screen, for the message of a failure.
    [[nodiscard]] std::string ScreenText() {
        std::string text;
        for (const auto& item : _playtest.Screen())
            if (item.tappable || !item.text.empty())
                text += "  " + item.path + (item.text.empty() ? "" : " \"" + item.text + "\"") +
                        (item.covered ? " covered" : "") + "\n";
        return text;
    }

    /// The last moves, for the message of a failure.
    [[nodiscard]] std::string Timeline() const {
        std::string text;
        for (const auto& line : _timeline) text += "  " + line + "\n";
        return text;
    }

    Figures figures;

private:
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(_random);
    }

    void Note(std::string what) {
        _timeline.push_back(std::move(what));
        if (_timeline.size() > 40) _timeline.pop_front();
    }

    /// The payments of the next minute and a half. No customer comes at night, so when one falls into it,
    /// the game plays on until the first payment, up to a night longer.
    std::size_t PaymentsAfterwards() {
        constexpr double kLook = 90, kNight = 1200, kStep = 10;
        const std::size_t before = _payments.payments;
        _playtest.Play(kLook);
        for (double waited = 0; _payments.payments == before && waited < kNight; waited += kStep)
            _playtest.Play(kStep);
        return _payments.payments - before;
    }

    void WatchProgress() {
        WatchPlayer();
        const auto now = CurrentProgress();
        if (!now) return;
        if (_best && (now->rooms < _best->rooms || now->level < _best->level) && lostProgress.empty()) {
            lostProgress = fmt::format("from {} rooms at level {} to {} rooms at level {}, after:\n{}",
                                       _best->rooms, _best->level, now->rooms, now->level, Timeline());
        }
        if (!_best || *_best < *now) _best = now;
    }

    /// A new player in the main state: a new game after the account was deleted (its save went with it),
    /// or a fault that signed in as someone else while the old player's save still lies on disk.
    void WatchPlayer() {
        std::string player = CurrentPlayer();
        if (player.empty() || player == _player) return;
        if (!_player.empty()) {
            if (std::filesystem::exists(_dataDir / (_player + ".sv"))) {
                if (lostProgress.empty())
                    lostProgress =
                        fmt::format("signed in as another player, the save of {} left behind, after:\n{}",
                                    _player, Timeline());
            } else {
                ++figures.deletions;
                Note("the account was deleted: a new game");
                _best.reset();
            }
        }
        _player = std::move(player);
    }

    void Do(const std::string& command) {
        Note(command);
        // Random input may miss or hit nothing; only what the game does with it counts.
        std::string ignored;
        _playtest.Run(command, ignored);
    }

    void Act() {
        const double roll = Between(0, 1);
        const engine::Vec2 size = _playtest.GetApplication().FramebufferSize();
        _lastActionSeconds = 0;
        if (roll < 0.55) return TapSomething();
        if (roll < 0.65) {
            ++figures.blindTaps;
            return Do(fmt::format("tap {:.0f} {:.0f}", Between(0, size.x), Between(0, size.y)));
        }
        if (roll < 0.77) {
            ++figures.drags;
            _lastActionSeconds = Between(0.05, 0.8);
            return Do(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", Between(0, size.x),
                                  Between(0, size.y), Between(0, size.x), Between(0, size.y),
                                  _lastActionSeconds));
        }
        if (roll < 0.81) {
            ++figures.wheels;
            return Do(fmt::format("wheel {:.0f}", Between(-4, 4)));
        }
        if (roll < 0.87) {
            ++figures.aways;
            // Hidden for a moment or for hours: offline income and the welcome back come from the long ones.
            const double away = Between(0, 1) < 0.7 ? Between(1, 120) : Between(600, 4 * 3600);
            return Do(fmt::format("away {:.0f}", away));
        }
        if (roll < 0.95) {
            ++figures.cuts;
            _backendDown = !_backendDown;
            return Do(_backendDown ? "backend down" : "backend up");
        }
        if (roll < 0.97) {
            ++figures.restarts;
            Restart();
        }
    }

    void TapSomething() {
        std::vector<veloria::Playtest::Visible> targets;
        for (auto& item : _playtest.Screen()) {
            if (!item.tappable || item.covered || item.clipped || item.disabled) continue;
            // Deleting the account starts a new game, which is not what this run is about.
            if (item.path.ends_with("/DeleteAccountButton") ||
                (item.path.find("AccountSettingPopup/") != std::string::npos &&
                 item.path.ends_with("/Delete")))
                continue;
            targets.push_back(std::move(item));
        }
        if (targets.empty()) return;
        ++figures.taps;
        const auto& target =
            targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(_random)];
        Note("tap " + target.path + (target.text.empty() ? "" : " \"" + target.text + "\""));
        std::string error;
        _playtest.Run(
            fmt::format("tap {:.0f} {:.0f}", target.x + target.width / 2, target.y + target.height / 2),
            error);
    }

    void Restart() {
        Note("restart");
        std::string error;
        _playtest.Run(fmt::format("restart {:.0f}", Between(0, 30)), error);
        _payments.Listen();
        // The services start anew, connected: a cut lasts over the restart.
        if (_backendDown) _playtest.Run("backend down", error);
    }

    veloria::Playtest& _playtest;
    std::mt19937 _random;
    std::filesystem::path _dataDir;
    std::string _player;
    PaymentCounter _payments;
    std::deque<std::string> _timeline;
    std::optional<Progress> _best;
    bool _backendDown = false;
    double _lastActionSeconds = 0;
};

TEST(MonkeyScenario, AfterRandomPlayTheSalonComesBackAndCustomersPay) {
    const double hours = MonkeyHours();
    for (const unsigned seed : MonkeySeeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto options = scenario::Options("monkey-" + std::to_string(seed));
        options.game.seed = seed;
        std::filesystem::remove_all(options.game.dataDir);
        {
            veloria::Playtest playtest(options);
            ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2\n"), "");
            Monkey monkey(playtest, seed, options.game.dataDir);
            monkey.Run(hours * 3600);
            EXPECT_EQ(monkey.lostProgress, "") << monkey.Verdict();
            const auto recovered = monkey.Recover();
            EXPECT_EQ(recovered, "") << monkey.Timeline();
            EXPECT_GT(monkey.figures.paymentsAfter, 0u) << "no customer paid after the run\n"
                                                        << monkey.Timeline() << "on screen:\n"
                                                        << monkey.ScreenText();
            const auto& f = monkey.figures;
            std::cout << fmt::format(
                "monkey seed {}: {:.2f} game hours in {:.0f} s; {} taps on screen, {} blind taps, {} drags, "
                "{} wheels, {} times away, {} backend switches, {} restarts, {} quits; {} payments during "
                "the run, {} in the minute and a half after it (or the first after a night); {} errors "
                "logged; {}\n",
                seed, hours, f.wallSeconds, f.taps, f.blindTaps, f.drags, f.wheels, f.aways, f.cuts,
                f.restarts, f.quits, f.paymentsDuringRun, f.paymentsAfter, f.errors, monkey.Verdict());
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}

}  // namespace
