#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/subject.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/save/serialized_player.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace veloria {

class IBillsData;
class IBuyablePrices;
class IReturnableWindow;
class IWalletBuffs;
struct OnGetReward;

/// The player's wallet and progression: coins, gems, experience and level, the chosen names and character,
/// and the completed salon locations. The state is process-wide (it outlives the main scene and every
/// feature reads it without injection); an instance only brings in the services that the start-up container
/// injects. It applies the wallet's reward kinds, adds customers' payments, raises the level and performs
/// every purchase.
class PlayerData final : public engine::Initializable {
public:
    static constexpr std::string_view TypeName = "PlayerData";

    /// The levels table is the asset the start-up driver holds. The buffs and the prices belong to the salon,
    /// which the start-up container made first does not have: the main scene hands its own over with
    /// `UseSceneServices`.
    void Inject(IBillsData& bills, LevelsHandler& levels, engine::Optional<IWalletBuffs> buffs,
                engine::Optional<IBuyablePrices> prices);
    void Initialize() override;

    /// The main scene's buff container and salon, once they exist; null when the scene goes.
    static void UseSceneServices(IWalletBuffs* buffs, IBuyablePrices* prices);

    // Balances and progress.
    [[nodiscard]] static std::int64_t SoftMoney();
    [[nodiscard]] static std::int32_t HardMoney();
    [[nodiscard]] static double CurrentExperience();
    [[nodiscard]] static std::int32_t CurrentLevel();
    [[nodiscard]] static const std::string& Name();
    [[nodiscard]] static const std::string& SalonName();
    [[nodiscard]] static const std::string& PetName();
    [[nodiscard]] static std::int32_t CurrCharacterAvatar();
    [[nodiscard]] static const std::set<std::int32_t>& CompletedLocations();
    [[nodiscard]] static IBillsData* BillsInfo();
    /// The largest experience of the current level; 0 without a levels table.
    [[nodiscard]] static std::int32_t MaxForCurrentLevel();
    [[nodiscard]] static LevelsHandler::Range GetLevelRanges();

    // Change events.
    static engine::Subject<std::int64_t>& OnSoftMoneyUpdate();
    static engine::Subject<std::int32_t>& OnHardMoneyUpdate();
    /// The experience truncated to 32 bits.
    static engine::Subject<std::int32_t>& OnExperienceUpdate();
    /// The smallest and largest experience of the current level.
    static engine::Subject<std::int32_t, std::int32_t>& OnLevelUpdate();
    static engine::Subject<std::string>& OnChangeSalonName();

    // Saving.
    [[nodiscard]] static SerializedPlayer Serialize();
    static void Deserialize(const LevelsHandler& levels, const SerializedPlayer* record);

    // Purchases. `sender` and `subId` name the purchase for analytics.
    static bool TryPurchaseBySoft(std::int64_t cost, std::string_view sender, std::string_view subId = {},
                                  bool quiteForAnalytics = false, bool sendEventIfFailed = true,
                                  IReturnableWindow* windowToReturn = nullptr);
    static bool TryPurchaseByHard(std::int64_t cost, std::string_view sender, std::string_view subId = {},
                                  bool quiteForAnalytics = false, bool sendEventIfFailed = true,
                                  IReturnableWindow* windowToReturn = nullptr);
    /// Never raises the failure event.
    static bool TryPurchase(bool byHard, std::int64_t cost, std::string_view sender,
                            std::string_view subId = {}, bool quiteForAnalytics = false);

    // Names and the first-run choice.
    static void SetName(std::string name);
    static void SetPetName(std::string name);
    static void SetSalonName(std::string name);
    static void SaveFakeChoiceData(std::int32_t avatar, std::set<std::int32_t> locations);

    // Developer tools.
    static void SetSoft(std::int64_t coins);
    static void SetHard(std::int32_t gems);
    static void SetExp(std::int32_t experience);

    /// Applies the wallet's reward kinds of a grant (first handing it to the entitlements for ad tickets).
    static void OnReceiveReward(const OnGetReward& reward);

private:
    IBillsData* _bills = nullptr;
    LevelsHandler* _levels = nullptr;
    IWalletBuffs* _buffs = nullptr;
    IBuyablePrices* _prices = nullptr;
};

}  // namespace veloria
