#include "app/playtest/pacing_bot.h"

#include "engine/app/application.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/seams/i_credentials.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/market/market_offers.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/views/equipment_view.h"
#include "game/startup/design/work_type.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>

namespace veloria {

namespace {

constexpr double kLook = 2.5;  ///< seconds between two looks at the screen when nothing needs a tap
constexpr const char* kMarket = "LowerPanel/Bar/Buttons/Market";
constexpr const char* kMarketWindow = "MarketPlaceWindow/";
/// The tabs in the order a player who wants the salon to grow looks at them.
constexpr const char* kTabs[] = {"RoomTab", "WorkPlacesTab", "DecorTab"};
constexpr MarketTab kModelTabs[] = {MarketTab::Room, MarketTab::WorkPlaces, MarketTab::Decor};
/// What stays on screen while the salon plays: everything else is a window to answer.
// The main screen's own canvases: anything else on screen is a window to answer first.
constexpr std::string_view kSalonRoots[] = {"HUD",
                                            "LowerPanel",
                                            "Salon",
                                            "HudBuffs",
                                            "HudWidgets",
                                            "FortuneWheelHud",
                                            "LeftHudPanel",
                                            "OfferHudButtons",
                                            "ChainedSaleHudPanel",
                                            "PiggyBankHudPanel",
                                            "PointerCanvas",
                                            "MarketPlaceWindow"};

SalonContainer* Salon() { return StaticDependenciesResolver::Resolve<SalonContainer>(); }

std::string_view Root(std::string_view path) { return path.substr(0, path.find('/')); }

/// A shortened amount as the game prints it ("950", "1.2K", "3M").
std::int64_t ParseAmount(std::string_view text) {
    static constexpr std::pair<std::string_view, double> kUnits[] = {
        {"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}};
    std::string digits;
    double unit = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '.') {
            digits += c;
        } else if (c == ',') {
            continue;
        } else if (!digits.empty()) {
            for (const auto& [suffix, factor] : kUnits)
                if (text.substr(i).starts_with(suffix)) unit = factor;
            break;
        }
    }
    if (digits.empty()) return -1;
    return static_cast<std::int64_t>(std::llround(std::stod(digits) * unit));
}

/// Windows lie on screen canvases; what stands in the salon (a customer's bubble, dirt) lies on world ones.
bool OnScreenCanvas(const Playtest::Visible& item) {
    const auto* canvas = item.node ? item.node->GetComponentInParent<engine::Canvas>() : nullptr;
    return canvas && canvas->GetSpace() == engine::Canvas::Space::Screen;
}

bool Usable(const Playtest::Visible& item) {
    return item.tappable && !item.disabled && !item.covered && !item.clipped;
}

}  // namespace

PacingBot::PacingBot(Playtest& playtest, bool upgrades) : _playtest(playtest), _upgrades(upgrades) {
    EventsHolder<OnCustomerPaidOff>::Subscribe(_life, [this](const OnCustomerPaidOff&) {
        if (_firstPayment < 0) {
            _firstPayment = _played;
            Note("first payment");
        }
    });
}

PacingBot::~PacingBot() = default;

bool PacingBot::Begin(std::string& error) {
    if (!_playtest.PassOpening(error)) return false;
    std::string ignored;
    for (int i = 0; i < 600 && !_playtest.Run(std::string("until ") + kMarket + " 1", ignored); ++i) Decide();
    Observe();
    return true;
}

void PacingBot::Step(double seconds) {
    _playtest.Play(seconds);
    _played += seconds;
    _since += seconds;
}

void PacingBot::Play(double seconds) {
    const double end = _played + seconds;
    while (_played < end) {
        Observe();
        Decide();
    }
    Observe();
}

void PacingBot::Away(double seconds) {
    std::string ignored;
    _playtest.Run(fmt::format("away {}", seconds), ignored);
    _since += seconds;
    // Back in the salon: the welcome back and whatever else greets a returning player are answered first.
    for (int i = 0; i < 10; ++i) {
        Step(0.5);
        if (!AnswerPopup(_playtest.Screen())) break;
    }
    Observe();
}

bool PacingBot::KeepSave(const std::filesystem::path& file, std::string& error) {
    std::string ignored;
    // Going to the background writes the save; no time passes meanwhile.
    _playtest.Run("away 0", ignored);
    Step(0.5);
    auto* credentials = StaticDependenciesResolver::Resolve<ICredentials>();
    if (!credentials || credentials->UserID().empty()) return error = "no player signed in", false;
    const auto& dataDir = _playtest.Settings().dataDir;
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    std::filesystem::copy_file(dataDir / (credentials->UserID() + ".sv"), file,
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) return error = file.string() + ": " + failed.message(), false;
    return true;
}

double PacingBot::Decide() {
    const double before = _played;
    const auto screen = _playtest.Screen();
    if (AnswerPopup(screen)) return _played - before;
    for (const auto& item : screen) {
        // At night the salon is shut: its button opens the way to skip the night by an advert.
        if ((item.path.ends_with("/CollectAllButton") || item.path.ends_with("/SkipNight")) && Usable(item)) {
            Tap(item.x + item.width / 2, item.y + item.height / 2);
            return _played - before;
        }
    }
    if (_played >= _nextShop && AnythingAffordable()) {
        Shop();
        return _played - before;
    }
    // Coins the market cannot take yet go into the items already standing.
    if (_upgrades && _played >= _nextUpgrade && UpgradeAffordable()) {
        Upgrade();
        return _played - before;
    }
    Step(kLook);
    return _played - before;
}

bool PacingBot::AnswerPopup(const std::vector<Playtest::Visible>& screen) {
    // Windows cover one another: only the topmost has buttons a finger reaches, so it is the one answered,
    // with the first of these it offers.
    std::set<std::string_view> windows;
    for (const auto& item : screen) {
        const auto root = Root(item.path);
        if (std::find(std::begin(kSalonRoots), std::end(kSalonRoots), root) == std::end(kSalonRoots) &&
            OnScreenCanvas(item))
            windows.insert(root);
    }
    if (windows.empty()) return false;
    auto answer = [&](auto&& wanted) -> const Playtest::Visible* {
        for (const auto& item : screen)
            if (windows.contains(Root(item.path)) && Usable(item) && wanted(item)) return &item;
        return nullptr;
    };
    static constexpr std::string_view kTexts[] = {"Take", "OK", "Collect", "Continue", "Claim", "Got it"};
    const Playtest::Visible* chosen =
        answer([](const Playtest::Visible& item) { return item.path.ends_with("/AdvertButton"); });
    if (!chosen)
        chosen = answer([](const Playtest::Visible& item) {
            return std::find(std::begin(kTexts), std::end(kTexts), item.text) != std::end(kTexts);
        });
    if (!chosen)
        chosen = answer([](const Playtest::Visible& item) {
            return item.path.ends_with("/CloseButton") || item.path.ends_with("/closeButton") ||
                   item.path.ends_with("/CloseAdvert");
        });
    if (!chosen)
        // A question with answers of its own (a random event): the first answer, never one that spends.
        chosen = answer([](const Playtest::Visible& item) {
            static constexpr std::string_view kSpending[] = {"Gems", "Hard", "Buy", "Purchase", "Price"};
            return std::none_of(std::begin(kSpending), std::end(kSpending), [&](std::string_view word) {
                return item.path.find(word) != std::string::npos;
            });
        });
    if (!chosen && windows.contains("SimulatedAdvertCard")) {
        // The advert counts down in real seconds: a player watches it while the salon stands still, so the
        // game moves on by a frame only.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Step(1.0 / 60);
        return true;
    }
    if (!chosen) {
        // A window still sliding in: look again in a moment.
        Step(1.5);
        return true;
    }
    Tap(chosen->x + chosen->width / 2, chosen->y + chosen->height / 2);
    Step(0.5);
    return true;
}

std::vector<PacingBot::Tile> PacingBot::VisibleTiles() {
    const auto screen = _playtest.Screen();
    std::vector<Tile> tiles;
    for (const auto& item : screen) {
        if (!item.path.starts_with(kMarketWindow) || item.clipped) continue;
        const bool coin = item.path.ends_with("/MarketTile/CoinButton");
        const bool free = item.path.ends_with("/MarketTile/FreeButton");
        if (!coin && !free) continue;
        Tile tile;
        tile.button = coin ? "CoinButton" : "FreeButton";
        tile.price = coin ? ParseAmount(item.text) : 0;
        tile.x = item.x + item.width / 2;
        tile.y = item.y + item.height / 2;
        tile.tappable = Usable(item) && (coin ? tile.price >= 0 : true);
        for (const auto& title : screen)
            if (title.path.ends_with("/MarketTile/Title") && std::abs(title.y - item.y) < 60 &&
                title.x < item.x)
                tile.title = title.text;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

void PacingBot::Shop() {
    _nextShop = _played + 5;
    if (!TapNamed(kMarket)) return;
    Step(1);
    const auto pick = [&](const std::vector<Tile>& tiles) -> const Tile* {
        const std::int64_t coins = PlayerData::SoftMoney();
        const Tile* best = nullptr;
        for (const auto& tile : tiles)
            if (tile.tappable && tile.price <= coins && (!best || tile.price > best->price)) best = &tile;
        return best;
    };
    for (int purchase = 0; purchase < 6; ++purchase) {
        bool bought = false;
        for (const char* tab : kTabs) {
            TapNamed(std::string(kMarketWindow) + "Slide/Window/Tabs/" + tab);
            Step(0.5);
            // Cheapest first: read on down while the last tile shown is still within reach.
            int page = 0, bestPage = -1;
            std::vector<std::string> seen;
            for (; page < 12; ++page) {
                const auto tiles = VisibleTiles();
                if (pick(tiles)) bestPage = page;
                std::vector<std::string> titles;
                for (const auto& tile : tiles) titles.push_back(tile.title);
                const bool beyondReach = std::any_of(tiles.begin(), tiles.end(), [](const Tile& tile) {
                    return tile.button == "CoinButton" && tile.price > PlayerData::SoftMoney();
                });
                if (beyondReach || titles == seen) break;
                seen = titles;
                std::string ignored;
                _playtest.Run("drag 270 780 270 420 0.4", ignored);
                Step(0.8);
            }
            if (bestPage < 0) continue;
            for (int back = page; back > bestPage; --back) {
                std::string ignored;
                _playtest.Run("drag 270 420 270 780 0.4", ignored);
                Step(0.8);
            }
            const auto tiles = VisibleTiles();
            if (const Tile* best = pick(tiles)) {
                Note(fmt::format("bought {} for {}", best->title, best->price));
                Tap(best->x, best->y);
                Step(1);
                bought = true;
                break;
            }
        }
        if (!bought) break;
        Observe();
        // A purchase may bring a window of its own, or take the player out of the market.
        const auto screen = _playtest.Screen();
        if (AnswerPopup(screen)) Step(0.5);
        bool open = false;
        for (const auto& item : _playtest.Screen())
            if (item.path.starts_with(kMarketWindow) && item.path.ends_with("/CloseButton") && Usable(item))
                open = true;
        if (!open && !TapNamed(kMarket)) return;
        if (!open) Step(1);
    }
    TapNamed(std::string(kMarketWindow) + "Slide/Window/CloseButton");
    Step(1);
}

void PacingBot::Upgrade() {
    _nextUpgrade = _played + 5;
    const engine::Vec2 frame(_playtest.GetApplication().FramebufferSize());
    engine::Camera* camera = nullptr;
    EquipmentInfoWindow* window = nullptr;
    std::vector<EquipmentView*> views;
    for (auto* scene : _playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        for (auto* found : scene->FindComponents<engine::Camera>(true))
            if (found->GetNode().Name() == "mainCam") camera = found;
        for (auto* found : scene->FindComponents<EquipmentInfoWindow>(true)) window = found;
        for (auto* found : scene->FindComponents<EquipmentView>(true)) views.push_back(found);
    }
    if (!camera) return;
    struct Choice {
        EquipmentView* view;
        IEquipmentProperty* property;
        std::int64_t cost;
        engine::Vec2 at;
    };
    // The cheapest raise of each item in view.
    std::vector<Choice> choices;
    for (EquipmentView* view : views) {
        IEquipment* item = view->Model();
        if (!item || !item->IsAvailable()) continue;
        // A finger taps the picture a little above its foot, and only where the salon shows clear of the bars
        // and the screen's edges.
        const engine::Vec2 at =
            camera->WorldToScreen(view->GetNode().WorldPosition() + engine::Vec2{0, 0.6f}, frame);
        if (at.x < frame.x * 0.08f || at.x > frame.x * 0.92f || at.y < frame.y * 0.15f ||
            at.y > frame.y * 0.85f)
            continue;
        std::optional<Choice> cheapest;
        for (IEquipmentProperty* property : item->Properties()) {
            const EquipmentPropertyUpgradeInfo info = property->GetUpgradeInfo();
            if (info.Error == PropertyUpgradeError::None && (!cheapest || info.Cost < cheapest->cost))
                cheapest = Choice{view, property, info.Cost, at};
        }
        if (cheapest) choices.push_back(*cheapest);
    }
    std::sort(choices.begin(), choices.end(),
              [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
    // A customer or a bubble in front of the item may take the tap: the next item is tried then.
    for (std::size_t i = 0; i < std::min<std::size_t>(choices.size(), 3); ++i) {
        const Choice& choice = choices[i];
        Tap(choice.at.x, choice.at.y);
        Step(1.5);
        const bool opened =
            window && !window->IsHidden() && window->CurrentEquipment() == choice.view->Model();
        if (opened) {
            const std::int32_t level = choice.property->Level();
            const std::string type(boost::describe::enum_to_string(choice.property->Type(), ""));
            TapNamed(type + "Row/UpgradeButton");
            Step(0.5);
            if (choice.property->Level() > level)
                Note(fmt::format("upgraded {} {} for {}", choice.view->ID(), type, choice.cost));
        }
        // Whatever the tap opened is shut again, the item's window or anything else that stood there.
        for (int answered = 0; answered < 4 && AnswerPopup(_playtest.Screen()); ++answered) {
        }
        if (opened) return;
    }
}

bool PacingBot::Tap(float x, float y) {
    std::string ignored;
    const bool done = _playtest.Run(fmt::format("tap {} {}", x, y), ignored);
    _played += 2.0 / 60;
    _since += 2.0 / 60;
    return done;
}

bool PacingBot::TapNamed(const std::string& target) {
    for (const auto& item : _playtest.Screen())
        if ((item.path == target || item.path.ends_with("/" + target)) && Usable(item))
            return Tap(item.x + item.width / 2, item.y + item.height / 2);
    return false;
}

bool PacingBot::AnythingAffordable() {
    SalonContainer* salon = Salon();
    if (!salon) return false;
    const std::int64_t coins = PlayerData::SoftMoney();
    const std::int32_t level = PlayerData::CurrentLevel();
    for (MarketTab tab : kModelTabs) {
        for (const MarketOffer& offer : ListMarketOffers(*salon, tab)) {
            const MarketTileState state = DescribeMarketTile(offer, *salon, level);
            if (!state.interactable || state.look == MarketTileState::Look::Locked) continue;
            const std::int64_t cost = offer.item->Cost();
            _largest.price = std::max(_largest.price, cost);
            if (state.look != MarketTileState::Look::Free && cost > coins) continue;
            if (CanDeliverMarketPurchase(*salon, *offer.item)) return true;
        }
    }
    return false;
}

void PacingBot::Observe() {
    SalonContainer* salon = Salon();
    if (!salon) return;
    if (const std::int32_t level = PlayerData::CurrentLevel(); level != _level) {
        _level = level;
        Note(fmt::format("level {}", level));
    }
    for (BaseArea* area : salon->AreaList()) {
        if (!_areas.contains(area->ID()) && salon->FindArea(area->ID(), true)) {
            _areas[area->ID()] = _played;
            Note("area " + area->ID());
        }
    }
    for (IEquipment* item : salon->GainedEquipments())
        if (_items.insert(item->ID()).second) Note("item " + item->ID());
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<WorkType>>([&](auto kind) {
        if (kind.value != WorkType::None && salon->HasWorkType(kind.value) &&
            _services.insert(static_cast<int>(kind.value)).second)
            Note(std::string("service ") + kind.name);
    });
    _largest.coins = std::max(_largest.coins, PlayerData::SoftMoney());
    _largest.incomePerHour =
        std::max(_largest.incomePerHour, double(salon->IncomePerMinuteValue().Value()) * 60);
    // The waits: stretches of play in which the wallet reaches nothing the market offers, and those in which
    // it reaches no upgrade either.
    const bool market = AnythingAffordable();
    _marketWaits.Mark(market, _played);
    _waits.Mark(market || UpgradeAffordable(), _played);
}

bool PacingBot::UpgradeAffordable() const {
    SalonContainer* salon = Salon();
    if (!salon) return false;
    // The same figures the item window's rows show.
    for (IEquipment* item : salon->PlacedEquipments())
        for (IEquipmentProperty* property : item->Properties())
            if (property->GetUpgradeInfo().Error == PropertyUpgradeError::None) return true;
    return false;
}

void PacingBot::Waits::Mark(bool affordable, double now) {
    if (!affordable && since < 0) since = now;
    if (affordable && since >= 0) {
        done.push_back({since, now});
        since = -1;
    }
}

void PacingBot::Note(std::string what) {
    _timeline.push_back({_played, _since, std::move(what)});
    if (onMoment) onMoment(_timeline.back());
}

double PacingBot::AreaOpenedAt(const std::string& area) const {
    const auto found = _areas.find(area);
    return found == _areas.end() ? -1 : found->second;
}

int PacingBot::AreasInSalon() const {
    SalonContainer* salon = Salon();
    return salon ? static_cast<int>(salon->AreaList().size()) : 0;
}

bool PacingBot::SalonComplete() const {
    SalonContainer* salon = Salon();
    if (!salon || AreasOpen() < AreasInSalon()) return false;
    // An item that stands in several places stays listed once every place is taken.
    for (const MarketOffer& offer : ListMarketOffers(*salon, MarketTab::WorkPlaces))
        if (salon->GetSlotForEquipment(offer.item->ID())) return false;
    return true;
}

PacingBot::Phase PacingBot::LongestWait(std::string name, double from, double to, Reach reach) const {
    Phase phase{std::move(name), from, to, 0, 0};
    auto consider = [&](double start, double end) {
        // The part of the stretch that lies in the span, so a wait is counted where it is lived.
        const double a = std::max(start, from), b = std::min(end, to);
        if (b - a > phase.longestWait) {
            phase.longestWait = b - a;
            phase.waitEndsAt = b;
        }
    };
    const Waits& waits = reach == Reach::Market ? _marketWaits : _waits;
    for (const auto& wait : waits.done) consider(wait.from, wait.to);
    if (waits.since >= 0) consider(waits.since, _played);
    return phase;
}

}  // namespace veloria
