#pragma once

#include <string>

namespace veloria {

class DailyQuestBase;

/// A daily quest's description as the player reads it: its text with "@" the target (in short form from
/// 1,000 on), "*" its argument or the player's name, "!" the argument's text in capitals. The quest rows and
/// the HUD widgets show the same words.
[[nodiscard]] std::string DescribeQuest(const DailyQuestBase& quest);

/// The name of the quest's picture: its id and tier ("ServeCustomers0"). Where the sheet has none, the
/// picture named by its argument stands in.
[[nodiscard]] std::string QuestIconName(const DailyQuestBase& quest);

}  // namespace veloria
