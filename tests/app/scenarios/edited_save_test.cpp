// A player edits the local save with the game closed, one member of the document at a time: the member taken
// out, given a value of the wrong kind, or filled with hostile values (counts far below zero, the largest
// numbers, unknown names and "[var name]" in every text, a list of ten thousand entries, nesting as deep as
// a save may go). Every time the game must come up on the player's salon with the rest of the progress as it
// was, pay nothing that was not earned, and say in words when it had to go on from another copy.
#include "data_folder_player.h"
#include "engine/data/json_value.h"
#include "game/framework/events/app_events.h"
#include "game/startup/save/serialized_info.h"
#include "platform/atomic_file.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::JsonValue;
using scenario::DataFolderPlayer;

/// Members that every save writes anew from the clock, the device and the salon's income, whatever was
/// loaded.
const std::set<std::string> kWrittenAnew{"CreatedAt",    "Salt",      "AnalyticsData",
                                         "LatestReward", "MeanCoins", "MeanExp"};

/// Members that follow another by rule: the cleaning is switched on by the to-do lists reached.
bool Follows(const std::string& member, const std::string& damaged) {
    return member == "FeaturesAvailabilityService" && damaged == "ToDoManagerData";
}

/// The sanitizers start the game about ten times slower: there every fourth member is damaged, and the
/// release build damages them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kMemberStride = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kMemberStride = 4;
#else
constexpr std::size_t kMemberStride = 1;
#endif
#else
constexpr std::size_t kMemberStride = 1;
#endif

/// How deep the game's reader lets a document nest.
constexpr int kDepthLimit = 256;

/// A change to one member's value; false when it has nothing to change there.
using Change = std::function<bool(JsonValue&)>;

/// Applies `change` to every value inside `value`, the deepest first.
bool Everywhere(JsonValue& value, const std::function<bool(JsonValue&)>& change) {
    bool changed = false;
    if (auto* array = value.AsArray()) {
        for (auto& item : *array) changed |= Everywhere(item, change);
    } else if (auto* object = value.AsObject()) {
        for (auto& [key, member] : *object) changed |= Everywhere(member, change);
    }
    return change(value) || changed;
}

bool EveryInteger(JsonValue& member, std::int64_t to) {
    return Everywhere(member, [to](JsonValue& v) {
        if (v.GetKind() != JsonValue::Kind::Integer && v.GetKind() != JsonValue::Kind::Unsigned) return false;
        v = JsonValue(to);
        return true;
    });
}

/// The lists nearest the member's top, each made ten thousand copies of its first entry.
bool LongLists(JsonValue& value) {
    if (auto* array = value.AsArray()) {
        if (array->empty()) return false;
        array->assign(10'000, JsonValue(array->front()));
        return true;
    }
    bool changed = false;
    if (auto* object = value.AsObject())
        for (auto& [key, member] : *object) changed |= LongLists(member);
    return changed;
}

/// The first value the document keeps untyped (written as null), or the member itself, replaced by lists
/// nested to one level short of the reader's limit.
bool DeepNesting(JsonValue& member) {
    const std::function<JsonValue*(JsonValue&, int)> firstNull = [&](JsonValue& v, int depth) -> JsonValue* {
        if (v.IsNull()) return &v;
        if (auto* array = v.AsArray())
            for (auto& item : *array)
                if (auto* found = firstNull(item, depth + 1)) return found;
        if (auto* object = v.AsObject())
            for (auto& [key, item] : *object)
                if (auto* found = firstNull(item, depth + 1)) return found;
        return nullptr;
    };
    JsonValue* at = firstNull(member, 1);
    if (!at) at = &member;
    JsonValue nested = JsonValue(JsonValue::Array{});
    // The document and the member take two levels; what is left goes to the nesting.
    for (int depth = 3; depth < kDepthLimit - 8; ++depth) nested = JsonValue(JsonValue::Array{nested});
    *at = nested;
    return true;
}

/// A value of another kind than the member's.
JsonValue WrongKind(const JsonValue& member) {
    switch (member.GetKind()) {
        case JsonValue::Kind::Object:
        case JsonValue::Kind::Null:
            return JsonValue("[var name]");
        case JsonValue::Kind::Array:
            return JsonValue(JsonValue::Object{{"Count", JsonValue(3)}});
        case JsonValue::Kind::String:
            return JsonValue(12);
        case JsonValue::Kind::Bool:
            return JsonValue(JsonValue::Array{JsonValue(true)});
        default:
            return JsonValue("many");
    }
}

struct Damage {
    const char* name;
    /// Changes the document's member; false when that member has nothing of the kind.
    std::function<bool(JsonValue& document, const std::string& member)> apply;
};

std::vector<Damage> Damages() {
    const auto inMember = [](std::function<bool(JsonValue&)> change) {
        return [change](JsonValue& document, const std::string& name) {
            JsonValue* member = document.Find(name);
            return member && change(*member);
        };
    };
    return {
        {"missing",
         [](JsonValue& document, const std::string& name) {
             return std::erase_if(*document.AsObject(), [&](const auto& m) { return m.first == name; }) > 0;
         }},
        {"of the wrong kind",
         [](JsonValue& document, const std::string& name) {
             JsonValue* member = document.Find(name);
             if (!member) return false;
             *member = WrongKind(*member);
             return true;
         }},
        {"every count far below zero",
         inMember([](JsonValue& m) { return EveryInteger(m, -1'000'000'000); })},
        {"every count the largest",
         inMember([](JsonValue& m) { return EveryInteger(m, std::numeric_limits<std::int64_t>::max()); })},
        {"every number 1e308", inMember([](JsonValue& m) {
             return Everywhere(m, [](JsonValue& v) {
                 if (!v.IsNumber()) return false;
                 v = JsonValue(1e308);
                 return true;
             });
         })},
        {"every text an unknown name", inMember([](JsonValue& m) {
             return Everywhere(m, [](JsonValue& v) {
                 if (!v.IsString()) return false;
                 v = JsonValue("[var name]");
                 return true;
             });
         })},
        {"every list ten thousand long", inMember(LongLists)},
        {"nested as deep as a save may go", inMember(DeepNesting)},
    };
}

/// The document's members, as the game writes them.
std::vector<std::string> DocumentMembers() {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<
        boost::describe::describe_members<veloria::SerializedInfo, boost::describe::mod_public>>(
        [&names](auto member) { names.emplace_back(member.name); });
    return names;
}

JsonValue ReadJson(const fs::path& file) {
    auto json = engine::ParseJson(platform::ReadWholeFile(file).value_or(""));
    return json ? *json : JsonValue();
}

/// What a short run leaves in the local save: the game is asked to save, as it does when anything changes.
std::optional<JsonValue> SavedAfterPlay(DataFolderPlayer& player) {
    player.Do("wait 3");
    veloria::OnNeedsToSave::Invoke();
    player.Do("wait 1");
    const auto file = scenario::SaveIn(player.Game().Settings().dataDir);
    if (!file) return std::nullopt;
    return ReadJson(*file);
}

/// The value with every number made 0: what is left of a member once its clocks and timers are set aside.
JsonValue WithoutNumbers(JsonValue value) {
    Everywhere(value, [](JsonValue& v) {
        if (!v.IsNumber()) return false;
        v = JsonValue(0);
        return true;
    });
    return value;
}

/// Members that a few seconds of play change by themselves (clocks, timers, the piggy bank's fill).
std::set<std::string> LiveMembers(const JsonValue& before, const JsonValue& after) {
    std::set<std::string> live;
    for (const std::string& name : DocumentMembers()) {
        const JsonValue* a = before.Find(name);
        const JsonValue* b = after.Find(name);
        if (!a || !b || !(*a == *b)) live.insert(name);
    }
    return live;
}

/// Whether a member came back as it was: exactly, or for one that play changes, all but its numbers.
bool Kept(const JsonValue& was, const JsonValue& now, bool live) {
    return live ? WithoutNumbers(was) == WithoutNumbers(now) : was == now;
}

class EditedSave : public testing::TestWithParam<int> {
protected:
    /// The grown salon, loaded once and left to reach the cloud; each case starts from a copy.
    static void SetUpTestSuite() {
        _base = new fs::path(fs::temp_directory_path() / ("veloria-edited-base-" + std::to_string(getpid())));
        fs::remove_all(*_base);
        {
            auto options = scenario::Options("edited-base");
            options.game.dataDir = *_base;
            veloria::Playtest playtest(options);
            std::string error;
            ASSERT_TRUE(
                playtest.StartFromSave(fs::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
                << error;
            // Saved by the game itself, so that the document is in the form the game writes.
            ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
            veloria::OnNeedsToSave::Invoke();
            ASSERT_EQ(scenario::Play(playtest, "wait 10"), "");
        }
        // An undamaged start, to know what play changes by itself.
        const fs::path control = _base->string() + ".control";
        fs::remove_all(control);
        fs::copy(*_base, control, fs::copy_options::recursive);
        {
            DataFolderPlayer player(control, "edited-control", Later());
            const auto level = player.ReachSalon();
            ASSERT_TRUE(level);
            _level = new std::string(*level);
            EXPECT_TRUE(player.told.empty()) << player.told.front();
            const auto after = SavedAfterPlay(player);
            ASSERT_TRUE(after);
            _live = new std::set<std::string>(LiveMembers(ReadJson(*scenario::SaveIn(*_base)), *after));
        }
        fs::remove_all(control);
        std::cout << "[edited saves] members that play changes by itself:";
        for (const auto& name : *_live) std::cout << " " << name;
        std::cout << "\n";
    }
    static void TearDownTestSuite() {
        fs::remove_all(*_base);
        delete _base;
        delete _level;
        delete _live;
    }

    /// A minute after the base was saved: each case is a later start than the one that made it.
    static std::int64_t Later() {
        return *ReadJson(*scenario::SaveIn(*_base)).Find("CreatedAt")->AsInt64() + 60'000;
    }

    static fs::path* _base;
    static std::string* _level;
    static std::set<std::string>* _live;
};

fs::path* EditedSave::_base = nullptr;
std::string* EditedSave::_level = nullptr;
std::set<std::string>* EditedSave::_live = nullptr;

TEST_P(EditedSave, EachMemberDamagedInTurnKeepsTheRestAndPaysNothingTwice) {
    ASSERT_TRUE(_base && _level && _live) << "the grown salon was not set up";
    const Damage damage = Damages()[static_cast<std::size_t>(GetParam())];
    const fs::path file = *scenario::SaveIn(*_base);
    const JsonValue good = ReadJson(file);
    const std::int64_t goodGems = *good.Find("Player")->Find("HardMoney")->AsInt64();
    int runs = 0, toldRuns = 0, refused = 0;
    const std::vector<std::string> members = DocumentMembers();
    for (std::size_t index = static_cast<std::size_t>(GetParam()) % kMemberStride; index < members.size();
         index += kMemberStride) {
        const std::string& member = members[index];
        SCOPED_TRACE(member + " " + damage.name);
        JsonValue edited = good;
        if (!damage.apply(edited, member)) continue;
        // Newer than the cloud's copy, so that the start goes on from the edited one.
        if (JsonValue* created = edited.Find("CreatedAt"); created && member != "CreatedAt")
            *created = JsonValue(*good.Find("CreatedAt")->AsInt64() + 1000);
        const fs::path data = _base->string() + "-" + std::to_string(runs++);
        fs::remove_all(data);
        fs::copy(*_base, data, fs::copy_options::recursive);
        const std::string text = engine::WriteJson(edited);
        std::ofstream(data / file.filename(), std::ios::binary | std::ios::trunc) << text;
        const bool reads = veloria::ReadSave(text).has_value();
        refused += !reads;
        {
            DataFolderPlayer player(data, "edited-save", Later());
            const auto level = player.ReachSalon();
            ASSERT_TRUE(level) << "the salon never came up";
            const auto after = SavedAfterPlay(player);
            ASSERT_TRUE(after) << "nothing was saved after the start";
            toldRuns += !player.told.empty();
            for (const auto& told : player.told) EXPECT_EQ(told.find('_'), std::string::npos) << told;
            if (!reads) {
                // The device's copy did not read: the game goes on from the cloud's, and says so.
                EXPECT_FALSE(player.told.empty()) << "the player was not told";
            }
            const auto gems = after->Find("Player")->Find("HardMoney")->AsInt64();
            EXPECT_GE(gems.value_or(-1), 0) << "the balance went below zero";
            if (member != "Player") {
                EXPECT_EQ(*level, *_level) << "the player's level was lost";
                EXPECT_EQ(gems, goodGems) << "gems were paid or lost by the start";
            }
            // Every other member comes back as it was. A copy that did not read is replaced by the cloud's,
            // which may be a few seconds older than the device's: there the level and the gems are what
            // count.
            for (const std::string& other : DocumentMembers()) {
                if (!reads) break;
                if (other == member || kWrittenAnew.contains(other) || Follows(other, member)) continue;
                const JsonValue* was = good.Find(other);
                const JsonValue* now = after->Find(other);
                EXPECT_TRUE(was && now && Kept(*was, *now, _live->contains(other)))
                    << other << " changed from " << (was ? engine::WriteJson(*was).substr(0, 300) : "nothing")
                    << " to " << (now ? engine::WriteJson(*now).substr(0, 300) : "nothing");
            }
        }
        fs::remove_all(data);
    }
    std::cout << "[edited saves] " << damage.name << ": " << runs << " starts, " << refused
              << " of them on a copy that did not read, " << toldRuns << " told the player\n";
}

INSTANTIATE_TEST_SUITE_P(Damages, EditedSave, testing::Range(0, static_cast<int>(Damages().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name;
                             for (char c : std::string(Damages()[static_cast<std::size_t>(info.param)].name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
