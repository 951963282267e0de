/*
 * Keeps the boxes a player holds and turns them into granted rewards. Boxes arrive from reward
 * events or a loaded save and meet in Add, which queues a casual box with its source, raises the
 * counter of a rarity box or opens that box at once. Each opening runs through GetLootboxRewards,
 * which draws the contents, takes a casual box off its queue and then offers every reward to the
 * handlers. As one such handler, the service passes the kinds it owns on as OnGetReward events,
 * the same event it listens to for new boxes.
 */
#include "game/boosts/lootboxes/lootbox_service.h"

#include "engine/core/random.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/save/serialized_boosts.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace veloria {

namespace {

const char* NameOf(LootBoxType type) { return boost::describe::enum_to_string(type, "None"); }

/// A saved box's kind: its name, or its number as older saves may hold.
bool ParseLootBoxType(std::string_view text, LootBoxType& type) {
    // The view need not end in a zero byte, which the name lookup requires, hence the temporary
    // string.
    if (boost::describe::enum_from_string(std::string(text).c_str(), type)) return true;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "1x" stops before the end and is refused, as is an empty
    // text.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // Checked before the cast, so "-1" or a number above AzureCase never becomes an enum value.
    if (number < 0 || number > static_cast<int>(LootBoxType::AzureCase)) return false;
    type = static_cast<LootBoxType>(number);
    return true;
}

/// A uniform whole number from `min` to `max`, both included; `min` when the range is empty.
std::int64_t DrawAmount(engine::Random* random, std::int64_t min, std::int64_t max) {
    if (min >= max || !random) return min;
    return random->Range(min, max);
}

}  // namespace

IInfluencer* LootboxService::TutorialInfluencer() const {
    return _deps.findInfluencer ? _deps.findInfluencer(TUTORIAL_INFLUENCER_ID) : nullptr;
}

std::int32_t LootboxService::AllRarityLootboxesNum() const {
    // Summed in 64 bits because several full 32-bit counters would overflow the return type; the
    // clamp then caps the total.
    std::int64_t sum = 0;
    for (const auto& [type, count] : _lootBoxQueues) sum += count;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t LootboxService::GetUnobtainedLootboxNumByType(LootBoxType type) const {
    return GetLootBoxAmountByRarity(type);
}

std::int32_t LootboxService::GetLootBoxAmountByRarity(LootBoxType type) const {
    for (const auto& [kind, count] : _lootBoxQueues) {
        if (kind == type) return count;
    }
    // A kind that was never counted has no entry and reads as zero.
    return 0;
}

bool LootboxService::HasLootboxInQueue(LootBoxType type) const { return GetLootBoxAmountByRarity(type) > 0; }

bool LootboxService::IsCollectingEnabled() const {
    return _deps.collectingEnabled && _deps.collectingEnabled();
}

void LootboxService::Add(const TypeIdentity& source, std::span<const LootBoxType> types) {
    // Copied: opening a box at once raises grants whose listeners may add boxes again.
    const std::vector<LootBoxType> incoming(types.begin(), types.end());
    // Asked once, so the whole batch is replaced by the same rule even if a listener changes the
    // answer midway.
    const bool collecting = IsCollectingEnabled();
    for (const LootBoxType granted : incoming) {
        const LootBoxType type = GetReplacementType(granted, collecting);
        const LootboxConfig& config =
            _deps.configs ? _deps.configs->GetConfig(type, true) : LootboxConfig::Empty();
        // The configuration decides the path. Without a configuration source the shared empty one
        // is used, whose kind is None, and the box joins the casual queue.
        if (!IsRarityLootBox(config.Type())) {
            _casualLootboxesQueue.push_back({type, source, {}});
        } else if (!HasLootboxInQueue(type) && _deps.opensAtOnce && _deps.opensAtOnce()) {
            OpenAtOnce(type, source);
        } else {
            auto it = std::ranges::find(_lootBoxQueues, type, &std::pair<LootBoxType, std::int32_t>::first);
            if (it == _lootBoxQueues.end()) {
                _lootBoxQueues.emplace_back(type, 1);
            } else if (it->second < std::numeric_limits<std::int32_t>::max()) {
                ++it->second;
            }
        }
        EventsHolder<OnLootboxAdded>::Invoke(OnLootboxAdded{type, source.Name()});
    }
    // One save request for the whole batch, after the queues have settled.
    OnNeedsToSave::Invoke();
}

void LootboxService::OpenAtOnce(LootBoxType type, const TypeIdentity& source) {
    auto rewards = GetLootboxRewards(type, source);
    if (_deps.window) _deps.window->OpenLootBox(std::move(rewards), type);
}

bool LootboxService::TryOpenLootboxFromQueue(std::vector<RewardConfig>& rewards, LootBoxType& type) {
    rewards.clear();
    if (_casualLootboxesQueue.empty()) {
        type = LootBoxType::None;
        return false;
    }
    // Copied, not referenced: GetLootboxRewards erases this entry while its source is still needed
    // for the grants. It searches by kind from the front, so the entry it erases is this one.
    const QueuedLootBox oldest = _casualLootboxesQueue.front();
    type = oldest.LootboxType;
    rewards = GetLootboxRewards(oldest.LootboxType, oldest.Source);
    OnNeedsToSave::Invoke();
    return true;
}

bool LootboxService::TryOpenLootboxFromQueue(LootBoxType type) {
    auto it = std::ranges::find(_lootBoxQueues, type, &std::pair<LootBoxType, std::int32_t>::first);
    if (it == _lootBoxQueues.end() || it->second <= 0) return false;
    // The counter goes down before the grants, so a save written meanwhile never holds the box and its
    // rewards together.
    --it->second;
    // Counters don't remember where each box came from, so the service names itself as the source.
    OpenAtOnce(type, TypeIdentity::Of<LootboxService>());
    OnNeedsToSave::Invoke();
    return true;
}

std::int64_t LootboxService::Evaluate(const std::string& expression) const {
    std::int64_t value = 0;
    // A missing evaluator or an expression that fails counts as 0, so a broken bound never stops
    // the box from opening.
    if (!_deps.evaluate || !_deps.evaluate(expression, value)) return 0;
    return value;
}

std::vector<RewardConfig> LootboxService::GetLootboxRewards(LootBoxType type, const TypeIdentity& source) {
    const std::string subSource = std::string("lootbox_") + NameOf(type);
    const LootboxConfig& config =
        _deps.configs ? _deps.configs->GetConfig(type, true) : LootboxConfig::Empty();
    std::vector<RewardConfig> raw;
    for (const LootBoxReward& line : config.LootboxRewards()) {
        if (line.RewardType == RewardType::None) continue;
        // Bounds that evaluate to 10 and 20 give any whole number from 10 to 20; equal bounds give
        // that number without a draw.
        const std::int64_t amount =
            DrawAmount(_deps.random, Evaluate(line.MinValue), Evaluate(line.MaxValue));
        if (line.RewardType == RewardType::InfluencerCard) {
            // An empty id means no influencer could be drawn, and the line then adds nothing.
            const std::string id =
                _deps.drawInfluencerCard ? _deps.drawInfluencerCard(line.Rarity) : std::string();
            if (!id.empty())
                raw.emplace_back(RewardType::InfluencerCard, id, std::nullopt, amount, 0, std::nullopt,
                                 false);
        } else if (line.RewardType == RewardType::Skin) {
            std::vector<RewardConfig> skins;
            // The skin draw takes a 32-bit count, so the amount is clamped: -3 becomes 0. One line
            // may add several rewards, as every skin drawn is a reward of its own.
            const auto count = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max()));
            if (_deps.drawSkins && _deps.drawSkins(count, skins))
                raw.insert(raw.end(), skins.begin(), skins.end());
        } else {
            raw.emplace_back(line.RewardType, std::nullopt, std::nullopt, amount, 0, std::nullopt, false);
        }
    }
    // The box leaves the queue before anything is granted: a save that a grant triggers must not keep a box
    // whose rewards it already holds.
    if (auto it = std::ranges::find(_casualLootboxesQueue, type, &QueuedLootBox::LootboxType);
        it != _casualLootboxesQueue.end())
        _casualLootboxesQueue.erase(it);
    std::vector<RewardConfig> result;
    const auto handlers = _deps.handlers;
    // The first handler that accepts a reward ends its search, so nothing is granted twice. A
    // reward that no handler accepts is missing from the result, which therefore lists what was
    // granted, not what was drawn.
    for (const RewardConfig& reward : raw) {
        for (ILootboxRewardHandler* handler : handlers) {
            RewardConfig added;
            if (handler && handler->TryHandleLootboxReward(type, reward, source, subSource, added)) {
                result.push_back(std::move(added));
                break;
            }
        }
    }
    return result;
}

bool LootboxService::TryHandleLootboxReward(LootBoxType type, const RewardConfig& rawReward,
                                            const TypeIdentity& source, std::string_view /*subSource*/,
                                            RewardConfig& addedReward) {
    // Lootbox is not among these kinds, so the event raised below does not come back through
    // OnReceiveReward as another box. Skins are also left to other handlers.
    switch (rawReward.GetRewardType()) {
        case RewardType::InfluencerCard:
        case RewardType::Soft:
        case RewardType::Hard:
        case RewardType::Experience:
        case RewardType::AdTickets:
            break;
        default:
            return false;
    }
    OnGetReward grant;
    grant.Rewards.push_back(rawReward);
    grant.Sender = TypeIdentity("LootBoxType");
    // Joins the box and its origin: a Regular box from source "X" gives "Regular@X".
    grant.SubSource = std::string(NameOf(type)) + "@" + source.Name();
    EventsHolder<OnGetReward>::Invoke(grant);
    addedReward = rawReward;
    return true;
}

void LootboxService::OnReceiveReward(const OnGetReward& grant) {
    // The boxes are gathered before the first Add, since adding may open one and raise further
    // grants.
    std::vector<LootBoxType> boxes;
    for (const RewardConfig& reward : grant.Rewards) {
        if (reward.GetRewardType() != RewardType::Lootbox || reward.Data().empty()) continue;
        LootBoxType type = LootBoxType::Regular;
        // An unreadable kind still gives the player a box, a Regular one; only empty data is
        // skipped.
        if (!ParseLootBoxType(reward.Data(), type)) type = LootBoxType::Regular;
        // The amount is held between 1 and 1000: 0 still gives one box and 5000 gives 1000.
        boxes.insert(boxes.end(),
                     static_cast<std::size_t>(std::clamp<std::int64_t>(reward.NumData(), 1, 1000)), type);
    }
    for (const LootBoxType type : boxes) Add(grant.Sender, std::span(&type, 1));
}

std::string LootboxService::GetRewardRangeAsString(const LootBoxReward& line) {
    if (line.RewardType == RewardType::InfluencerCard) return "1";
    const std::int64_t min = Evaluate(line.MinValue);
    const std::int64_t max = Evaluate(line.MaxValue);
    // Equal bounds show one number instead of a range, and bounds of 0 show no text at all.
    if (min >= max) return min < 1 ? std::string() : GetShortNumber(max, 1000);
    return GetShortNumber(min, 1000) + " - " + GetShortNumber(max, 1000);
}

SerializedLootboxService LootboxService::Serialize() const {
    SerializedLootboxService record;
    for (const auto& [type, count] : _lootBoxQueues) {
        // A counter is written as repeated names, so 3 boxes of a kind become 3 entries, ahead of
        // the casual ones. Sources are not written.
        for (std::int32_t i = 0; i < count; ++i) record.LootboxesQueue.emplace_back(NameOf(type));
    }
    for (const auto& box : _casualLootboxesQueue) record.LootboxesQueue.emplace_back(NameOf(box.LootboxType));
    return record;
}

void LootboxService::Deserialize(const SerializedLootboxService* record) {
    if (!record) return;
    _casualLootboxesQueue.clear();
    std::vector<LootBoxType> types;
    for (const std::string& name : record->LootboxesQueue) {
        LootBoxType type{};
        // Entries that can't be read, and those of kind None, are dropped without failing the
        // load.
        if (ParseLootBoxType(name, type) && type != LootBoxType::None) types.push_back(type);
    }
    // Loaded boxes take the same path as new ones, so replacement and sorting apply to them too;
    // with no source in the record, the service stands in for it.
    Add(TypeIdentity::Of<LootboxService>(), types);
}

bool LootboxService::InitializeSystem() {
    // A second subscription could add every granted box twice, so repeated calls do nothing.
    if (!_listening) {
        EventsHolder<OnGetReward>::Subscribe(*this, &LootboxService::OnReceiveReward);
        _listening = true;
    }
    return true;
}

void LootboxService::Dispose() {
    EventsHolder<OnGetReward>::Unsubscribe(*this, &LootboxService::OnReceiveReward);
    // Cleared so that a later InitializeSystem subscribes again.
    _listening = false;
}

}  // namespace veloria
