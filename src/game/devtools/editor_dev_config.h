/*
 * Holds a set of development switches that other code reads through the IDevConfig interface. The
 * JSON reader fills the private fields through their class description, and each getter hands one
 * field back unchanged. There are no setters, so the values come from the defaults and the parsed
 * text alone.
 */
#pragma once

#include "game/framework/helpers/dev_config.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace veloria {

/// The same switches as design data, for a developer who binds it in place of the shipped ones.
class EditorDevConfig final : public IDevConfig {
public:
    /// Reads the switches from JSON; the ones not named stay off. Nothing, with the reason, for bad JSON.
    static std::optional<EditorDevConfig> FromJson(std::string_view text, std::string* error = nullptr);

    [[nodiscard]] bool SkipTutorial() const override { return _skipTutorial; }
    [[nodiscard]] bool SkipBalanceGroupApply() const override { return _skipBalanceGroupApply; }
    [[nodiscard]] bool SkipLootboxes() const override { return _skipLootboxes; }
    [[nodiscard]] bool SkipRewards() const override { return _skipRewards; }
    [[nodiscard]] bool SkipOffers() const override { return _skipOffers; }
    [[nodiscard]] bool SkipWelcomeScreen() const override { return _skipWelcomeScreen; }
    [[nodiscard]] bool PrettyPrintSave() const override { return _prettyPrintSave; }
    [[nodiscard]] bool SkipLevelUpPopup() const override { return _skipLevelUpPopup; }
    [[nodiscard]] bool SkipFakeChooseWindow() const override { return _skipFakeChooseWindow; }
    [[nodiscard]] bool SkipCustomRewardWindow() const override { return _skipCustomRewardWindow; }
    [[nodiscard]] bool IsTabletAdaptation() const override { return _isTabletAdaptation; }

private:
    // These initialisers are what keeps a switch off when the JSON does not name it.
    bool _skipTutorial = false;
    bool _skipBalanceGroupApply = false;
    bool _skipLootboxes = false;
    bool _skipRewards = false;
    bool _skipOffers = false;
    bool _skipWelcomeScreen = false;
    bool _prettyPrintSave = false;
    bool _skipLevelUpPopup = false;
    bool _skipFakeChooseWindow = false;
    bool _skipCustomRewardWindow = false;
    bool _isTabletAdaptation = false;

    // The description is the reader's view of the private fields, so a new switch needs a field, a
    // getter and an entry in this list. The described names are the field identifiers, and
    // renaming a field changes the name the description reports.
    BOOST_DESCRIBE_CLASS(EditorDevConfig, (), (), (),
                         (_skipTutorial, _skipBalanceGroupApply, _skipLootboxes, _skipRewards, _skipOffers,
                          _skipWelcomeScreen, _prettyPrintSave, _skipLevelUpPopup, _skipFakeChooseWindow,
                          _skipCustomRewardWindow, _isTabletAdaptation))
};

}  // namespace veloria
