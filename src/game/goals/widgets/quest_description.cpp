#include "game/goals/widgets/quest_description.h"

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
    if (!quest.AdditionalData.empty()) values.AdditionalDataText = Localize(quest.AdditionalData);
    const TextVariables variables{.PlayerName = PlayerData::Name(),
                                  .SalonName = PlayerData::SalonName(),
                                  .PetName = PlayerData::PetName()};
    return FillQuestDescription(Localize(quest.DescriptionTag), values, variables);
}

std::string QuestIconName(const DailyQuestBase& quest) {
    return quest.Id + std::to_string(quest.TierIndex());
}

}  // namespace veloria
