/*
 * Numbers the steps a tutorial node can ask for and, through Boost.Describe, makes their names
 * available to code at run time. The enumeration, the described list and the count are three
 * separate statements of the same set, and the compiler does not compare them. A new type
 * therefore has to be entered in all three places.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string_view>

namespace veloria {

/// What a tutorial node asks of the player; the numbers are the designers'. Each type is played by the node
/// state registered for it with the tutorial's runner; a type without one is skipped.
enum class TutorialNodeType : std::int32_t {
    // Zero is also what a value-initialised TutorialNodeType holds, so an unset node type reads as
    // None.
    None = 0,
    AvatarBaloon = 1,
    Area = 2,
    Equipment = 3,
    Decor = 4,
    TodoListTake = 5,
    TodoListComplete = 6,
    UpgradeService = 7,
    Bonus = 8,
    CollectTips = 9,
    RestCustomer = 10,
    RestEmployee = 11,
    CalmScandalist = 12,
    TotalDebaff = 13,
    FortuneSpinner = 14,
    CleanArea = 15,
    InstantlyCleanAllAreas = 16,
    GetBackToScene = 17,
    Managers = 18,
    StartCampaign = 19,
    BuyAnyService = 20,
    UpgradeAnyService = 21,
    OpenWindow = 22,
    CustomerCycle = 23,
    EnterName = 24,
    UpdateProperty = 25,
    UpgradeEquipment = 26,
    ReachLevel = 27,
    ReachCustomerFlow = 28,
    ForceBuyArea = 29,
    ForceBuyEquipment = 30,
    SkipAfterNodeIfCompleted = 31,
    InstantEquipment = 32,
    RerollAllQuests = 33,
    PointAtTopPanel = 34,
    SkipConstructionTimer = 35,
    WatchCustomer = 36,
    OpenSkinTab = 37,
    BuySkin = 38,
    FormNail = 39,
    FillMileStone = 40,
    GetInfluencer = 41,
    AssignInfluencer = 42,
    StartDuzuzovuvude = 43,
    // The values run from 0 to 44 without gaps, so the count below is 44 + 1 = 45, with None
    // included.
    FinishBigEventCheckpoint = 44,
};
// Boost.Describe knows only the enumerators named here. One left out still compiles, but is
// missing when code walks the described enumerators or looks one up by name.
BOOST_DESCRIBE_ENUM(TutorialNodeType, None, AvatarBaloon, Area, Equipment, Decor, TodoListTake,
                    TodoListComplete, UpgradeService, Bonus, CollectTips, RestCustomer, RestEmployee,
                    CalmScandalist, TotalDebaff, FortuneSpinner, CleanArea, InstantlyCleanAllAreas,
                    GetBackToScene, Managers, StartCampaign, BuyAnyService, UpgradeAnyService, OpenWindow,
                    CustomerCycle, EnterName, UpdateProperty, UpgradeEquipment, ReachLevel, ReachCustomerFlow,
                    ForceBuyArea, ForceBuyEquipment, SkipAfterNodeIfCompleted, InstantEquipment,
                    RerollAllQuests, PointAtTopPanel, SkipConstructionTimer, WatchCustomer, OpenSkinTab,
                    BuySkin, FormNail, FillMileStone, GetInfluencer, AssignInfluencer, StartDuzuzovuvude,
                    FinishBigEventCheckpoint)

/// How many node types there are.
inline constexpr std::size_t kTutorialNodeTypeCount = 45;

}  // namespace veloria
