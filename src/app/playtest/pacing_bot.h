#pragma once

#include "app/playtest/playtest.h"
#include "engine/core/lifetime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace veloria {

/// A patient player who never pays: plays by taps on what the screen shows, buys the best thing the wallet
/// allows in the market (and, if asked, raises the placed items with what is left), collects the tips, skips
/// each night by its advert, leaves and comes back. It writes down when the salon reached each level, item,
/// area and service, so the economy's pace can be read off.
class PacingBot {
public:
    struct Moment {
        double played = 0;  ///< seconds of play since the salon first appeared
        double since = 0;   ///< seconds of the clock since then, time away included
        std::string what;
    };
    /// The longest stretch of play with nothing affordable, in a span of play time.
    struct Phase {
        std::string name;
        double from = 0, to = 0;
        double longestWait = 0;
        double waitEndsAt = 0;  ///< play time at which that stretch ended
    };

    /// `upgrades`: whether the coins the market cannot take yet go into the items already standing.
    explicit PacingBot(Playtest& playtest, bool upgrades = false);
    ~PacingBot();
    PacingBot(const PacingBot&) = delete;
    PacingBot& operator=(const PacingBot&) = delete;

    /// Answers the opening screens until the salon takes taps; the clock of the timeline starts then.
    bool Begin(std::string& error);
    /// Plays `seconds` in the salon.
    void Play(double seconds);
    /// Leaves the game in the background for `seconds`, then returns to it.
    void Away(double seconds);
    /// Copies the game's own save, written as it goes to the background, to `file`.
    bool KeepSave(const std::filesystem::path& file, std::string& error);

    [[nodiscard]] const std::vector<Moment>& Timeline() const { return _timeline; }
    /// Play time of the first payment at the register; negative until then.
    [[nodiscard]] double FirstPayment() const { return _firstPayment; }
    /// Play time at which an area opened; negative while it is shut.
    [[nodiscard]] double AreaOpenedAt(const std::string& area) const;
    /// What a wait is measured against: the market alone, or the market and the placed items' upgrades.
    enum class Reach { Market, MarketOrUpgrade };
    /// The longest stretch with nothing affordable that lies in [from, to) of play time.
    [[nodiscard]] Phase LongestWait(std::string name, double from, double to,
                                    Reach reach = Reach::MarketOrUpgrade) const;
    [[nodiscard]] double PlayedSeconds() const { return _played; }
    [[nodiscard]] int AreasOpen() const { return static_cast<int>(_areas.size()); }
    [[nodiscard]] int AreasInSalon() const;
    /// Whether every area is open and no station on the equipment tab has a free place left.
    [[nodiscard]] bool SalonComplete() const;
    /// The largest amounts the run has seen: coins held, a price listed, income an hour.
    struct Amounts {
        std::int64_t coins = 0, price = 0;
        double incomePerHour = 0;
    };
    [[nodiscard]] const Amounts& Largest() const { return _largest; }

    /// Each moment as it is written down.
    std::function<void(const Moment&)> onMoment;

private:
    struct Tile {
        std::string title;
        std::string button;  ///< "CoinButton" or "FreeButton"
        std::int64_t price = 0;
        float x = 0, y = 0;
        bool tappable = false;
    };

    void Step(double seconds);
    /// One look at the screen and at most one tap; returns the seconds that took.
    double Decide();
    bool AnswerPopup(const std::vector<Playtest::Visible>& screen);
    void Shop();
    /// Raises the cheapest affordable property of an item standing in view: the item, its window, the row's
    /// upgrade button, then the window shut again.
    void Upgrade();
    std::vector<Tile> VisibleTiles();
    bool Tap(float x, float y);
    bool TapNamed(const std::string& target);
    bool AnythingAffordable();
    /// Whether the wallet reaches the next level of any property of an item standing in the salon.
    bool UpgradeAffordable() const;
    void Observe();
    void Note(std::string what);

    Playtest& _playtest;
    bool _upgrades = false;
    double _played = 0, _since = 0;
    double _firstPayment = -1;
    double _nextShop = 0, _nextUpgrade = 0;
    /// The stretches of play in which the wallet reached nothing of one kind.
    struct Waits {
        struct Span {
            double from, to;
        };
        std::vector<Span> done;
        double since = -1;
        void Mark(bool affordable, double now);
    };
    Waits _marketWaits, _waits;
    std::vector<Moment> _timeline;
    std::map<std::string, double> _areas;
    std::set<std::string> _items;
    std::set<int> _services;
    std::int32_t _level = 0;
    Amounts _largest;
    engine::Lifetime _life;
};

}  // namespace veloria
