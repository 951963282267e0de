/*
 * Picks a random event that suits the level and the salon, then rolls one of its outcomes.
 * GetRandomEvent filters the loaded table and draws evenly from what is left; RollTheDice asks
 * FindResults for one outcome per answer, chooses between them and may put the gem bonus in place
 * of the choice. The bonus flag is kept in global state rather than in an event, so all events
 * share it. The random source is the caller's, so the order of the draws decides what a given
 * sequence of numbers yields.
 */
#include "game/boosts/events/random_event_data.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/data/json_describe.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

namespace {

/// The gem bonus comes at most once a run of the game.
struct HardBonus {
    bool received = false;
};

// Both faces of a pair can come up, as the integer range includes its upper end: Neutral calls
// pair(3) and gives 3 or 4. A type outside the three cases gives 0, which is no face of a die.
std::int32_t DiceFor(ResultType type, engine::Random& random) {
    const auto pair = [&](std::int32_t low) {
        return static_cast<std::int32_t>(random.Range(std::int64_t{low}, std::int64_t{low} + 1));
    };
    switch (type) {
        case ResultType::Negative:
            return pair(1);
        case ResultType::Neutral:
            return pair(3);
        case ResultType::Positive:
            return pair(5);
    }
    return 0;
}

}  // namespace

bool RandomEventData::HardBonusReceived() { return engine::Global<HardBonus>::Get().received; }

// The result points into `results`, so it lives only as long as that storage. Null means that
// nothing was drawn, and RollTheDice then leaves this answer out.
const ResultEvents* RandomEventData::FindResults(std::int32_t level, std::span<const ResultEvents> results,
                                                 engine::Random& random) {
    if (results.size() == 1) return &results.front();
    if (results.empty()) return nullptr;
    const double w = random.Range(0.0, 1.0);
    struct Range {
        double min, max;
        const ResultEvents* result;
    };
    std::vector<Range> ranges;
    double sum = 0;
    for (const ResultEvents& result : results) {
        if (result.LevelRequired > level) continue;
        // The ranges lie end to end in list order: chances of 0.3 and 0.7 give 0 to 0.3 and 0.3 to
        // 1, so a draw of 0.5 takes the second. Outcomes above the level take up no room.
        ranges.push_back({sum, sum + result.Chance, &result});
        sum += result.Chance;
    }
    // The only outcome the level allows comes whatever its weight.
    if (ranges.size() == 1) return ranges.front().result;
    // Both ends count as inside, so a draw exactly on a shared border goes to the earlier outcome.
    for (const Range& range : ranges)
        if (w >= range.min && w <= range.max) return range.result;
    return nullptr;
}

std::optional<RolledResult> RandomEventData::RollTheDice(std::int32_t level, engine::Random& random) const {
    std::vector<const ResultEvents*> candidates;
    if (const auto* second = GetNegativeResults(level, random)) candidates.push_back(second);
    if (const auto* first = GetPositiveResults(level, random)) candidates.push_back(first);
    if (candidates.empty()) {
        engine::log::Warning("Has no possible results in {} event!", TechName);
        return std::nullopt;
    }
    // With one candidate the range is 0 to 0, so the answer that has an outcome is certain to be
    // taken.
    const auto pick = random.Range(std::int64_t{0}, static_cast<std::int64_t>(candidates.size()) - 1);
    // A copy: the design data stays as it was loaded, whatever the roll fills in.
    RolledResult rolled{*candidates[static_cast<std::size_t>(pick)], 0};
    rolled.dice = DiceFor(rolled.result.ResultType, random);
    // Settled before the bonus can replace the outcome, because the mark "V1" is looked for in the
    // drawn outcome's description and the bonus has another one. The bonus thus carries the answer
    // of the outcome it replaces.
    const std::string& answer =
        rolled.result.Description.find("V1") != std::string::npos ? FirstVariantAnswer : SecondVariantAnswer;
    auto& bonus = engine::Global<HardBonus>::Get();
    // The number is drawn before the flag is tested, so a roll uses up the same count of draws
    // after the bonus has been given.
    if (random.Range(0.0, 1.0) <= kHardEventChance && !bonus.received) {
        bonus.received = true;
        ResultEvents hard;
        hard.ResultType = ResultType::Positive;
        hard.Description = kHardEventKey;
        hard.Events.push_back({.EventResultType = EventType::AddHardMoney});
        rolled.result = std::move(hard);
    }
    rolled.result.Answer = answer;
    return rolled;
}

bool RandomEventsHandler::Load(std::string_view json, std::string* error) {
    return engine::OverwriteFromJsonText(json, *this, error);
}

// The pointer leads into _events and is good until the table is loaded or set anew. Without a
// salon, events that need a work type are passed over.
const RandomEventData* RandomEventsHandler::GetRandomEvent(std::int32_t level, const ISalonContainer* salon,
                                                           engine::Random& random) const {
    std::vector<const RandomEventData*> fitting;
    for (const RandomEventData& event : _events) {
        if (event.LevelRequired > level) continue;
        if (event.WorktypeNeeded != WorkType::None && !(salon && salon->HasWorkType(event.WorktypeNeeded)))
            continue;
        fitting.push_back(&event);
    }
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<std::size_t>(
        random.Range(std::int64_t{0}, static_cast<std::int64_t>(fitting.size()) - 1))];
}

}  // namespace veloria
