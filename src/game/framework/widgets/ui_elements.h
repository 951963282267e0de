#pragma once

#include <boost/describe/enum.hpp>

namespace veloria {

/// The ids of HUD objects that modes hide and restore; an identified object's id is the name of a value.
enum class UIElements {
    ShopButton,
    QuestButton,
    ConstructionButton,
    MainCanvas,
    PopupsCanvas,
    HudPointer,
    TopHudPanel,
    Exp,
    Coins,
    Hard,
    AdsTickets,
    SettingsButton,
    HudWidgets,
    Seats,
    Cheats,
    LowerHudPanel,
    HudPanel,
    MarketButton,
    LeftHudPanel,
    RightHudPanel,
};
BOOST_DESCRIBE_ENUM(UIElements, ShopButton, QuestButton, ConstructionButton, MainCanvas, PopupsCanvas,
                    HudPointer, TopHudPanel, Exp, Coins, Hard, AdsTickets, SettingsButton, HudWidgets, Seats,
                    Cheats, LowerHudPanel, HudPanel, MarketButton, LeftHudPanel, RightHudPanel)

}  // namespace veloria
