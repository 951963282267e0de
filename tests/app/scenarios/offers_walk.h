#pragma once

// A walk through the offers' windows of the real game, as a player meets them on the grown salon: the
// influencer's and the VIP status pop up by themselves, a generic offer and the starter pack open from their
// HUD buttons, the bought pack starts the chained sale, which greets the player back after the offline
// income, and the half-full piggy bank's HUD button opens the shop at it.
#include "app/playtest/playtest.h"
#include "engine/data/json_value.h"
#include "offers_script.h"
#include "scenario.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

/// The grown salon's save (tests/saves/midgame.json) changed by `edit`, in a file of its own for `name`.
inline std::filesystem::path EditedMidgameSave(std::string_view name,
                                               const std::function<void(engine::JsonValue&)>& edit) {
    const auto source = std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json";
    std::ifstream in(source);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::ParseJson(text);
    if (!json) return source;
    edit(*json);
    const auto path = std::filesystem::temp_directory_path() /
                      ("veloria-" + std::string(name) + "-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << engine::WriteJson(*json);
    return path;
}

/// The grown salon of a player who has seen no offer yet.
inline void ForgetOffers(engine::JsonValue& json) {
    if (auto* offers = json.Find("OffersService")) *offers = *engine::ParseJson(R"({"Offers": []})");
}

/// The same, with the piggy bank ten seconds short of half full.
inline std::filesystem::path OffersSave() {
    return EditedMidgameSave("offers-walk", [](engine::JsonValue& json) {
        ForgetOffers(json);
        if (auto* shop = json.Find("ShopData"))
            if (auto* piggy = shop->Find("PiggieBank"))
                if (auto* fill = piggy->Find("CurrentSecondsAmount")) *fill = engine::JsonValue(1190);
    });
}

/// The HUD's side buttons (and the pills that hang under them), by the canvas each belongs to.
struct HudButton {
    std::string canvas;
    std::string path;
    float x, y, width, height;
};

inline std::vector<HudButton> SideButtons(veloria::Playtest& playtest) {
    constexpr const char* kCanvases[] = {
        "OfferHudButtons/", "ChainedSaleHudPanel/", "PiggyBankHudPanel/", "FortuneWheelHud/",
        "HudBuffs/",        "HudWidgets/",          "LeftHudPanel/"};
    std::vector<HudButton> buttons;
    for (const auto& item : playtest.Screen()) {
        const bool part = item.tappable || item.path.ends_with("Pill") || item.path.ends_with("/Frame");
        if (!part || item.covered || item.width <= 0 || item.height <= 0) continue;
        for (const char* canvas : kCanvases)
            if (item.path.rfind(canvas, 0) == 0)
                buttons.push_back({canvas, item.path, item.x, item.y, item.width, item.height});
    }
    return buttons;
}

/// Side buttons of different canvases that lie over each other, one line a pair.
inline std::vector<std::string> OverlappingSideButtons(veloria::Playtest& playtest) {
    const auto buttons = SideButtons(playtest);
    std::vector<std::string> overlaps;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const HudButton& a = buttons[i];
            const HudButton& b = buttons[j];
            if (a.canvas == b.canvas) continue;
            const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (across > 1 && down > 1) overlaps.push_back(a.path + " lies over " + b.path);
        }
    return overlaps;
}

/// The windows met on the walk: a name for pictures and messages, and the path every part starts with.
struct OfferWindow {
    const char* name;
    const char* root;
};

/// Plays the walk from the start of `OffersSave()`, calling `look` with each window while it shows (and with
/// the salon, root "", once every side button is up); "" or the failure.
inline std::string WalkTheOffers(veloria::Playtest& playtest,
                                 const std::function<void(const OfferWindow&)>& look) {
    const std::string hudOffer = "OfferHudButtons/OfferButtons/OfferButton";
    const std::string starter = "OfferHudButtons/OfferButtons/StarterPackButton";
    const std::string sale = "ChainedSaleHudPanel/ChainedSaleButton/View/Slide/SaleButton";
    const std::string piggy = "PiggyBankHudPanel/PiggyBankButton/View/Slide/PiggyButton";
    struct Step {
        std::string script;
        OfferWindow window;
    };
    const Step before[] = {
        {"wait 3\nuntil InfluencerOfferPopup/Window/CloseButton 30\nwait 1\n",
         {"influencer_offer", "InfluencerOfferPopup/"}},
        {"tap InfluencerOfferPopup/Window/CloseButton\nuntil VIPOfferPopup/Window/Content/CloseButton "
         "10\nwait 1\n",
         {"vip_offer", "VIPOfferPopup/"}},
    };
    for (const Step& step : before) {
        if (std::string failure = Play(playtest, step.script); !failure.empty()) return failure;
        look(step.window);
    }
    // The piggy bank fills to half meanwhile. The shortage's offer has come up by then.
    const std::string buy = "until ConfirmPurchase 5\ntap ConfirmPurchase\nwait 3\n";
    const Step offers[] = {
        {"tap VIPOfferPopup/Window/Content/CloseButton\nwait 12\ntap " + hudOffer +
             "\nuntil GenericOffer/Window/BuyButton 5\nwait 1\n",
         {"generic_offer", "GenericOffer/"}},
        {"tap GenericOffer/Window/CloseButton\nwait 1\ntap " + starter + "\nwait 1\n",
         {"starter_pack", "GenericOffer/"}},
        // The pack bought starts the chained sale, which greets the player back from an absence.
        {"tap GenericOffer/Window/StarterPack/BuyButton\n" + buy +
             "away 600\nuntil IdleRewardWindow/Window/TakeButton 30\nwait 1\n",
         {"offline_income", "IdleRewardWindow/"}},
        {"tap IdleRewardWindow/Window/TakeButton\nuntil ChainedRewardsPopup/Window/CloseButton 10\nwait 1\n",
         {"chained_sale", "ChainedRewardsPopup/"}},
    };
    for (const Step& step : offers) {
        if (std::string failure = Play(playtest, step.script); !failure.empty()) return failure;
        look(step.window);
    }
    if (std::string failure = Play(playtest, "tap ChainedRewardsPopup/Window/CloseButton\nwait 1\n");
        !failure.empty())
        return failure;
    if (std::string failure = CloseOfferPopups(playtest); !failure.empty()) return failure;
    if (std::string failure = Play(playtest, "until " + piggy + " 10\nuntil " + sale + " 10\nwait 1\n");
        !failure.empty())
        return failure;
    look({"hud", ""});
    if (std::string failure = Play(playtest, "tap " + piggy + "\nwait 2\n"); !failure.empty()) return failure;
    look({"piggy_bank", "ShopWindow/"});
    return {};
}

}  // namespace scenario
