// Plays Veloria as a patient player who never pays and prints when the salon reached each level, item, area
// and service, with the longest waits for something affordable: the economy's pace at a glance.
#include "app/playtest/pacing_bot.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// Formats seconds as hours:minutes:seconds, dropping the fraction. 3725.9 gives "1:02:05"; hours
// are not wrapped at 24, so 90000 gives "25:00:00".
std::string Clock(double seconds) {
    const auto whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Days count from 1: 86399 seconds is still day 1, 86400 begins day 2.
int Day(double since) { return static_cast<int>(since / 86400) + 1; }

}  // namespace

int main(int argc, char** argv) {
    int days = 28, visitsPerDay = 4;
    double visitMinutes = 10, firstMinutes = 0;
    std::uint64_t seed = 7;
    std::string midgame, full, data;
    int midgameDay = 14;
    bool quiet = false, upgrades = false;
    CLI::App cli{"Plays Veloria by taps without paying and prints the pace of its economy."};
    cli.add_option("--days", days, "days to play in visits");
    cli.add_option("--visits", visitsPerDay, "visits a day");
    cli.add_option("--visit-minutes", visitMinutes, "minutes of play a visit");
    cli.add_option("--first-minutes", firstMinutes,
                   "instead of visits, play this many minutes at once from a new salon");
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--data", data, "data folder (default: a fresh temporary one)");
    cli.add_option("--midgame", midgame, "write the save reached at the end of --midgame-day here");
    cli.add_option("--midgame-day", midgameDay, "day of the midgame save");
    cli.add_option("--full", full, "write the first save with every area open and every station placed here");
    cli.add_flag("--upgrades", upgrades,
                 "spend what the market cannot take yet on the placed items' upgrades, by their windows");
    cli.add_flag("--quiet", quiet, "print only the summary");
    // The macro returns from main on `--help` or a bad option, so this has to come before the
    // temporary folder is made.
    CLI11_PARSE(cli, argc, argv);

    ::setenv("ALSOFT_DRIVERS", "null", 0);
    // mkdtemp replaces the X's inside `pattern` and returns a pointer to that same array, so the
    // name is copied into `data` before the array goes out of scope.
    if (data.empty()) {
        char pattern[] = "/tmp/veloria-pacing-XXXXXX";
        if (const char* made = mkdtemp(pattern)) data = made;
    }
    veloria::Playtest::Options options;
    options.game.dataDir = data;
    options.game.contentDir = veloria::DefaultContentDir();
    options.game.locale = "en";
    options.game.seed = seed;
    options.game.tutorial = false;
    // A fixed start, together with the seed, keeps the run independent of the machine's own clock.
    options.startUnixMilliseconds = 1'800'000'000'000;
    veloria::Playtest playtest(options);
    veloria::PacingBot bot(playtest, upgrades);
    std::map<int, int> newByDay;
    // Set before Begin so that moments reported during it are handled too. Purchases and upgrades
    // are printed but not counted in `newByDay`, which later decides which days brought nothing
    // new.
    bot.onMoment = [&](const veloria::PacingBot::Moment& moment) {
        if (!moment.what.starts_with("bought") && !moment.what.starts_with("upgraded"))
            ++newByDay[Day(moment.since)];
        // Two clocks share the line: `since` gives the day and the time within it, while `played`
        // gives time at play. A `since` of 90000 prints as day 2, 1:00:00.
        if (!quiet)
            std::printf("day %2d %s  played %s  %s\n", Day(moment.since),
                        Clock(std::fmod(moment.since, 86400)).c_str(), Clock(moment.played).c_str(),
                        moment.what.c_str());
        // stdout is fully buffered when it goes to a pipe or file; flushing shows each moment as
        // it happens in a long run.
        std::fflush(stdout);
    };
    std::string error;
    if (!bot.Begin(error)) {
        std::fprintf(stderr, "veloria-pacing: %s\n", error.c_str());
        return 1;
    }

    bool fullKept = false;
    // Runs after each visit and does nothing until the salon is complete. `fullKept` then stops
    // later visits from replacing that first save with a more advanced one.
    auto keepFull = [&] {
        if (full.empty() || fullKept || !bot.SalonComplete()) return;
        if (!bot.KeepSave(full, error)) std::fprintf(stderr, "veloria-pacing: %s\n", error.c_str());
        fullKept = true;
        std::printf("kept the full salon in %s\n", full.c_str());
    };
    // A positive `--first-minutes` replaces the whole calendar with one unbroken session, so
    // `days` and `visitsPerDay` play no part in it.
    if (firstMinutes > 0) {
        bot.Play(firstMinutes * 60);
    } else {
        // Visits start at even intervals. With the defaults a visit is 600 s and `between` is
        // 21600 s, so the bot is away for 21000 s after each one and four rounds fill a day of
        // 86400 s.
        const double visit = visitMinutes * 60, between = 86400.0 / visitsPerDay;
        for (int day = 1; day <= days; ++day) {
            for (int i = 0; i < visitsPerDay; ++i) {
                bot.Play(visit);
                keepFull();
                // Taken after the day's last visit but before the absence that follows, so the
                // save holds the salon as the player leaves it.
                if (day == midgameDay && i == visitsPerDay - 1 && !midgame.empty()) {
                    if (bot.KeepSave(midgame, error))
                        std::printf("kept the midgame in %s\n", midgame.c_str());
                    else
                        std::fprintf(stderr, "veloria-pacing: %s\n", error.c_str());
                }
                bot.Away(between - visit);
            }
        }
    }

    // A negative time means it did not happen. The string returned by Clock lives until the end of
    // the full expression, so its `c_str()` is still valid inside printf.
    std::printf("\nfirst payment: %s of play\n",
                bot.FirstPayment() < 0 ? "never" : Clock(bot.FirstPayment()).c_str());
    using Reach = veloria::PacingBot::Reach;
    // Prints six lines: two kinds of wait, each over three spans given in seconds. 1e12 is simply
    // an end later than the run can reach. `std::pair` turns both literals into `const char*`,
    // which gives the two entries the one type the list needs.
    for (const auto& [reach, what] : {std::pair{Reach::MarketOrUpgrade, "nothing affordable"},
                                      std::pair{Reach::Market, "nothing in the market affordable"}})
        for (const auto& phase :
             {bot.LongestWait("first ten minutes", 0, 600, reach),
              bot.LongestWait("first hour", 0, 3600, reach), bot.LongestWait("whole run", 0, 1e12, reach)})
            std::printf("longest wait with %s, %s: %.0f s (ending at %s)\n", what, phase.name.c_str(),
                        phase.longestWait, Clock(phase.waitEndsAt).c_str());
    const double second = bot.AreaOpenedAt("AdditionalZoneArea");
    std::printf("second area: %s of play\n", second < 0 ? "shut" : Clock(second).c_str());
    std::printf("areas open: %d of %d\n", bot.AreasOpen(), bot.AreasInSalon());
    // The calendar summary only makes sense for a run made of visits; a single session skips it.
    if (firstMinutes <= 0) {
        std::string quietDays;
        for (int day = 1; day <= days; ++day)
            if (!newByDay.contains(day)) quietDays += fmt::format(" {}", day);
        std::printf("days with nothing new:%s\n", quietDays.empty() ? " none" : quietDays.c_str());
        // Walks the timeline backwards, so the first match is the latest service; with no match
        // nothing is printed.
        for (auto it = bot.Timeline().rbegin(); it != bot.Timeline().rend(); ++it)
            if (it->what.starts_with("service ")) {
                // Skips the 8 characters of "service ", leaving just the name that follows.
                std::printf("last service: %s on day %d\n", it->what.c_str() + 8, Day(it->since));
                break;
            }
    }
    // The amounts are cast to `long long` to match `%lld` whatever their own integer type. The
    // printed limit is roughly the largest signed 64-bit value, about 9.22e18.
    const auto& largest = bot.Largest();
    std::printf("largest amounts: coins %lld, price %lld, income an hour %.0f (the limit is 9.2e18)\n",
                static_cast<long long>(largest.coins), static_cast<long long>(largest.price),
                largest.incomePerHour);
    return 0;
}
