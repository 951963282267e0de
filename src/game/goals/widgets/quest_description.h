#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class DailyQuestBase;

/// A daily quest's description as the player reads it: its text with "@" the target (in short form from
/// 1,000 on), "*" its argument or the player's name, "!" the argument's text in capitals. The quest rows and
/// the HUD widgets show the same words.
[[nodiscard]] std::string DescribeQuest(const DailyQuestBase& quest);

/// The name of the quest's picture: its id and tier ("ServeCustomers0"). Where the sheet has none, the
/// picture named by its argument stands in.
[[nodiscard]] std::string QuestIconName(const DailyQuestBase& quest);

/// The pictures of the daily quests in one sheet, as a row, a widget or a window reads them; the markup names
/// the sheet (`icons="daily_quests"`).
class QuestPictures {
public:
    /// Takes the sheet's name and the scene's sprite lookup.
    void Read(engine::BuildContext& context, std::string_view sheet);
    /// The quest's picture: its own for its tier, else the one named by its argument; none without either.
    [[nodiscard]] const engine::SpriteFrame* Icon(const DailyQuestBase& quest) const;
    /// The background of the quest's tier ("0", "1" ...).
    [[nodiscard]] const engine::SpriteFrame* Background(const DailyQuestBase& quest) const;

private:
    [[nodiscard]] const engine::SpriteFrame* Find(const std::string& name) const;

    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    std::string _sheet = "daily_quests";
};

}  // namespace veloria
