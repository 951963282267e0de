/*
 * Declares cheat panel rows that grant rewards and push timed features such as offers, floor gems
 * and the wheel into a wanted state, plus a lone lootbox button. Services arrive through Inject
 * where a class has one, and are kept as plain pointers that the row does not own. Widget pointers
 * start out null and are listed by name in a BOOST_DESCRIBE_CLASS block, which lets other code
 * find them by reflection. Inject therefore has to come before a button handler or a refresh uses
 * a service, and the services must outlive the row.
 */
#pragma once

#include "game/boosts/buffs/baff_type.h"
#include "game/devtools/cheats/cheat_slot.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace engine {
// The header only holds pointers to these classes, so declaring their names is enough; a source
// file that calls into them has to include their headers.
class InputField;
class Slider;
}  // namespace engine

namespace veloria {

class ChainedRewardsService;
class FortuneSpinnerSectorsHolder;
class FortuneSpinnerService;
class GemSpawner;
class IBigEventsService;
class ILootboxService;
class IMiniGamesService;
class IOffersService;
class ISalonContainer;
class OffersServiceConfig;
class RandomEventsHandler;

/// Grants gems, coins, experience and the three kinds of tickets at once, through the usual reward path.
class AddRewardCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "AddRewardCheatSlot"; }

protected:
    // An override replaces the base version, so CheatSlot's own setup runs for this row only if
    // the body calls CheatSlot::OnCreate().
    void OnCreate() override;

private:
    engine::InputField* _hardText = nullptr;
    engine::InputField* _coinText = nullptr;
    engine::InputField* _expText = nullptr;
    engine::InputField* _buyServiceText = nullptr;
    engine::InputField* _upgradesText = nullptr;
    engine::InputField* _noAdsText = nullptr;
    engine::Button* _addBaffButton = nullptr;
    // The macro has to sit inside the class because the fields it names are private. Its lists are
    // the bases, then the public, protected and private members. A widget field added to the row
    // must be added to the last list as well, or code that walks the description will not see it.
    BOOST_DESCRIBE_CLASS(AddRewardCheatSlot, (CheatSlot), (), (),
                         (_hardText, _coinText, _expText, _buyServiceText, _upgradesText, _noAdsText,
                          _addBaffButton))
};

/// Moves the floor gems' timers on, or starts them again.
class GemSpawnCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "GemSpawnCheatSlot"; }

protected:
    void OnCreate() override;

private:
    // No Inject sets this pointer and the description below leaves it out, so it stays null until
    // one of the row's own methods assigns it.
    GemSpawner* _gemSpawner = nullptr;
    engine::Button* _gemsTimerToOneMinute = nullptr;
    engine::Button* _manyGemsTimerToOneMinute = nullptr;
    engine::Button* _resetGems = nullptr;
    engine::Button* _resetManyGems = nullptr;
    BOOST_DESCRIBE_CLASS(GemSpawnCheatSlot, (CheatSlot), (), (),
                         (_gemsTimerToOneMinute, _manyGemsTimerToOneMinute, _resetGems, _resetManyGems))
};

/// Adds one lootbox of the chosen kind.
class LootBoxCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "LootBoxCheatSlot"; }
    // Only the address is kept. The pointer is null until this call, so a handler that uses the
    // service depends on it having been made.
    void Inject(ILootboxService& lootBoxService) { _lootBoxService = &lootBoxService; }

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    ILootboxService* _lootBoxService = nullptr;
    engine::Dropdown* _lootBoxDropDown = nullptr;
    engine::Button* _collectButton = nullptr;
    BOOST_DESCRIBE_CLASS(LootBoxCheatSlot, (CheatSlot), (), (), (_lootBoxDropDown, _collectButton))
};

/// A button that adds one regular lootbox at each press.
class OpenRandomLootbox final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "OpenRandomLootbox"; }
    void Inject(ILootboxService& lootBoxService) { _lootBoxService = &lootBoxService; }

protected:
    void OnCreate() override;

private:
    // This class derives straight from engine::Component and has no widget fields, so there is
    // nothing for a description block to list.
    ILootboxService* _lootBoxService = nullptr;
};

/// Lands the wheel's next spin on a chosen sector, or leaves its free spin ten seconds away.
class SpinnerCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "SpinnerCheatSlot"; }
    // The service is taken as mutable and the sectors as const: the row can change the state of
    // the spinner but only read which sectors exist.
    void Inject(FortuneSpinnerService& fortuneSpinnerService,
                const FortuneSpinnerSectorsHolder& sectorsHolder);

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    FortuneSpinnerService* _fortuneSpinnerService = nullptr;
    const FortuneSpinnerSectorsHolder* _sectorsHolder = nullptr;
    engine::Dropdown* _spinnerResults = nullptr;
    engine::Button* _applySpinnerResultButton = nullptr;
    engine::Button* _spinnerCoolDownButton = nullptr;
    BOOST_DESCRIBE_CLASS(SpinnerCheatSlot, (CheatSlot), (), (),
                         (_spinnerResults, _applySpinnerResultButton, _spinnerCoolDownButton))
};

/// Switches the chained sale on and off and moves its timer on.
class ChainedRewardsCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "ChainedRewardsCheatSlot"; }
    void Inject(ChainedRewardsService& service) { _service = &service; }

protected:
    void OnCreate() override;
    void OnRefresh() override;
    // The status follows the sale until the row is expanded again, also while the panel is hidden.
    void OnDisable() override {}

private:
    // Takes the step as a callable with no arguments and no result, so a button handler can pass a
    // lambda that captures whatever it needs.
    void Run(const std::function<void()>& action);
    void ShowStatus();

    ChainedRewardsService* _service = nullptr;
    engine::Button* _activateButton = nullptr;
    engine::Button* _deactivateButton = nullptr;
    engine::Button* _skip10SecondsButton = nullptr;
    engine::Button* _skipMinuteButton = nullptr;
    engine::Label* _status = nullptr;
    BOOST_DESCRIBE_CLASS(ChainedRewardsCheatSlot, (CheatSlot), (), (),
                         (_activateButton, _deactivateButton, _skip10SecondsButton, _skipMinuteButton,
                          _status))
};

/// Drives one offer, or every offer's timings.
class OfferCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "OfferCheatSlot"; }
    void Inject(IOffersService& offerService, const OffersServiceConfig& offerServiceConfig);

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    // Writing "class IOfferModel" inside the parameter also declares that name in veloria, so it
    // needs no forward declaration above. The method is const because it leaves the row's own
    // pointers alone; the action still receives an offer that it may change.
    void WithOffer(const std::function<void(class IOfferModel&)>& action) const;

    IOffersService* _offerService = nullptr;
    // Const, so the row cannot alter the offer settings through this pointer; changes to offers
    // have to go through _offerService.
    const OffersServiceConfig* _offerServiceConfig = nullptr;
    engine::Dropdown* _offerDropDown = nullptr;
    engine::Button* _offerGetInfoButton = nullptr;
    engine::Button* _offerActivateButton = nullptr;
    engine::Button* _offerCancelButton = nullptr;
    engine::Button* _offerForceActiveButton = nullptr;
    engine::Button* _offerForceCooldownButton = nullptr;
    engine::Button* _offerForceAllButton = nullptr;
    engine::Button* _offerFinishTimerButton = nullptr;
    BOOST_DESCRIBE_CLASS(OfferCheatSlot, (CheatSlot), (), (),
                         (_offerDropDown, _offerGetInfoButton, _offerActivateButton, _offerCancelButton,
                          _offerForceActiveButton, _offerForceCooldownButton, _offerForceAllButton,
                          _offerFinishTimerButton))
};

/// Drives the big event through its states and sets its stars and tickets.
class CurrentDevelopmentCheatSlot final : public CheatSlot {
public:
    // One fixed id for the whole class. Being static and constexpr, it can be read without a row
    // and takes no space in one.
    static constexpr const char* kEventId = "Duzuzovuvude";

    [[nodiscard]] const char* TypeName() const override { return "CurrentDevelopmentCheatSlot"; }
    void Inject(IBigEventsService& bigEventsService) { _bigEventsService = &bigEventsService; }

protected:
    void OnCreate() override;

private:
    // The action gets the event by non-const reference, so it may change the event and has no null
    // to check for.
    void Run(const std::function<void(class BigEventBase&)>& action);
    void Bind();

    IBigEventsService* _bigEventsService = nullptr;
    engine::Button* _announceButton = nullptr;
    engine::Button* _nextStateButton = nullptr;
    engine::Button* _skipStateTimeButton1 = nullptr;
    engine::Button* _skipStateTimeButton2 = nullptr;
    engine::Button* _forgetCompletedTutorialsButton = nullptr;
    engine::InputField* _starsValue = nullptr;
    engine::InputField* _ticketsValue = nullptr;
    // Plain row state that starts out false. It is not a widget, so the description list below
    // leaves it out.
    bool _writing = false;
    BOOST_DESCRIBE_CLASS(CurrentDevelopmentCheatSlot, (CheatSlot), (), (),
                         (_announceButton, _nextStateButton, _skipStateTimeButton1, _skipStateTimeButton2,
                          _forgetCompletedTutorialsButton, _starsValue, _ticketsValue))
};

/// Starts the manicure game.
class MiniGameCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "MiniGameCheatSlot"; }
    void Inject(IMiniGamesService& miniGamesService) { _miniGamesService = &miniGamesService; }

protected:
    void OnCreate() override;

private:
    IMiniGamesService* _miniGamesService = nullptr;
    engine::Button* _manicureButton = nullptr;
    BOOST_DESCRIBE_CLASS(MiniGameCheatSlot, (CheatSlot), (), (), (_manicureButton))
};

/// Drops a random event that suits the player's level and the salon.
class RandomEventCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "RandomEventCheatSlot"; }
    // The handler is const and the salon is not, so dropping an event may change the salon but not
    // the handler's own state.
    void Inject(const RandomEventsHandler& randomEventsHandler, ISalonContainer& salon);

protected:
    void OnCreate() override;

private:
    const RandomEventsHandler* _randomEventsHandler = nullptr;
    ISalonContainer* _salon = nullptr;
    engine::Button* _spawnRandom = nullptr;
    BOOST_DESCRIBE_CLASS(RandomEventCheatSlot, (CheatSlot), (), (), (_spawnRandom))
};

}  // namespace veloria

namespace veloria {

class BaffsContainer;
class BaffsHandler;
class BonusPopupWindow;
class IInfluencer;
class IInfluencersConfigsContainer;
class IInfluencersService;
class PiggieBankService;

/// Collects a chosen buff in a chosen way, or opens its popup.
class BaffCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "BaffCheatSlot"; }
    void Inject(BaffsHandler& baffsHandler, BaffsContainer& baffsContainer, BonusPopupWindow& popupWindow);

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    // The parameter is an int because that is the form in which a dropdown reports its selection.
    // Such an index can lie outside the options, as the check in TestSavesCheatSlot allows for.
    void ChooseType(int index);

    BaffsHandler* _baffsHandler = nullptr;
    BaffsContainer* _baffsContainer = nullptr;
    BonusPopupWindow* _popupWindow = nullptr;
    engine::Dropdown* _baffTypesDropdown = nullptr;
    engine::Dropdown* _baffCollectTypeDropdown = nullptr;
    engine::Button* _applyBaffButton = nullptr;
    engine::Button* _openWindowButton = nullptr;
    // Naming enumerators as starting values needs the full enum definitions, hence the include of
    // baff_type.h instead of a forward declaration. Until a choice is made the row holds
    // BaffType::None and the Common way of collecting.
    BaffType _currentType = BaffType::None;
    BaffCollectType _currentCollectType = BaffCollectType::Common;
    BOOST_DESCRIBE_CLASS(BaffCheatSlot, (CheatSlot), (), (),
                         (_baffTypesDropdown, _baffCollectTypeDropdown, _applyBaffButton, _openWindowButton))
};

/// Shows and sets how full the piggy bank is.
class PiggieCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "PiggieCheatSlot"; }
    void Inject(PiggieBankService& piggies) { _piggies = &piggies; }

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ShowPercent(float value);

    PiggieBankService* _piggies = nullptr;
    engine::Slider* _piggieSlider = nullptr;
    engine::Label* _currentPercentText = nullptr;
    bool _showing = false;
    BOOST_DESCRIBE_CLASS(PiggieCheatSlot, (CheatSlot), (), (), (_piggieSlider, _currentPercentText))
};

/// Sets a chosen influencer's level or cards.
class InfluencersCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencersCheatSlot"; }
    void Inject(const IInfluencersConfigsContainer& configsContainer, IInfluencersService& service);

protected:
    void OnCreate() override;

private:
    const IInfluencersConfigsContainer* _configsContainer = nullptr;
    IInfluencersService* _service = nullptr;
    engine::Dropdown* _influencersDropdown = nullptr;
    engine::InputField* _levelValue = nullptr;
    engine::InputField* _cardsValue = nullptr;
    // These are plain pointers, so clearing the vector or destroying the row deletes no
    // influencer. Their owner has to keep them alive for as long as the row points at them.
    std::vector<IInfluencer*> _influencers;
    // Null until an influencer has been assigned, so code that sets a level or a card count has to
    // allow for having no target.
    IInfluencer* _current = nullptr;
    bool _writing = false;
    BOOST_DESCRIBE_CLASS(InfluencersCheatSlot, (CheatSlot), (), (),
                         (_influencersDropdown, _levelValue, _cardsValue))
};

}  // namespace veloria
