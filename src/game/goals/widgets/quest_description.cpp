/*
 * Turns a daily quest into its description text and its pictures. The text is a localized template
 * filled with the quest's target and argument and the player's names. The pictures come from one
 * sheet through a lookup that Read must store first; until then the picture methods return null.
 */
#include "game/goals/widgets/quest_description.h"

#include "engine/data/template_builder.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/localization/text_placeholders.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/startup/player/player_data.h"

namespace veloria {

std::string DescribeQuest(const DailyQuestBase& quest) {
    const std::int64_t target = quest.MaxValue();
    QuestDescriptionValues values{.Target = GetShortNumber(target, kShortNumberThreshold),
                                  .SingleTarget = target == 1,
                                  .AdditionalData = quest.AdditionalData};
    // A quest without an argument skips the lookup, so no empty tag is localized.
    if (!quest.AdditionalData.empty()) values.AdditionalDataText = Localize(quest.AdditionalData);
    const TextVariables variables{.PlayerName = PlayerData::Name(),
                                  .SalonName = PlayerData::SalonName(),
                                  .PetName = PlayerData::PetName()};
    return FillQuestDescription(Localize(quest.DescriptionTag), values, variables);
}

std::string QuestIconName(const DailyQuestBase& quest) {
    return quest.Id + std::to_string(quest.TierIndex());
}

void QuestPictures::Read(engine::BuildContext& context, std::string_view sheet) {
    _sprites = context.lookup.sprite;
    _sheet = std::string(sheet);
}

// The sheet "daily_quests" and the name "ServeCustomers0" make the key
// "daily_quests:ServeCustomers0". An empty name gives null, which covers the fallback in Icon for
// a quest without an argument.
const engine::SpriteFrame* QuestPictures::Find(const std::string& name) const {
    return _sprites && !name.empty() ? _sprites(_sheet + ":" + name) : nullptr;
}

const engine::SpriteFrame* QuestPictures::Icon(const DailyQuestBase& quest) const {
    const engine::SpriteFrame* own = Find(QuestIconName(quest));
    return own ? own : Find(quest.AdditionalData);
}

const engine::SpriteFrame* QuestPictures::Background(const DailyQuestBase& quest) const {
    return Find(std::to_string(quest.TierIndex()));
}

}  // namespace veloria
