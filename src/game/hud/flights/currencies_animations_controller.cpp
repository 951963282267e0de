/*
 * Flies currency icons and fireflies from a start point to their targets on the HUD, reusing
 * effects that have finished. Markup fills in the sprites; Play picks a target for the currency,
 * and Start takes an effect from the closed list or makes one. The effect sits in the open list
 * until its Finished event, or a refused start, brings it back through Return. Sprites have to be
 * set before the first flight, because a pooled effect is given them once, when it is made.
 */
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"

#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/sound/sound_manager.h"
#include "game/startup/features/i_features_availability_service.h"

#include <algorithm>
#include <array>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(CurrenciesAnimationsController);
VELORIA_COMPONENT(FireflyAnimation);

namespace {

struct LiveController {
    CurrenciesAnimationsController* controller = nullptr;
};

// Covers the three rarities but not the plain LootBoxes value, which therefore skips the feature
// check and the single-icon rule in Play.
bool IsLootbox(CurrencyType currency) {
    return currency == CurrencyType::LootBox_Regular || currency == CurrencyType::LootBox_Rare ||
           currency == CurrencyType::LootBox_Epic;
}

// Ties one markup key to the currencies that share its sprite: "lootbox" alone adds four looks.
struct LookKey {
    std::string_view key;
    std::vector<CurrencyType> currencies;
};

const std::array<LookKey, 6>& LookKeys() {
    static const std::array<LookKey, 6> keys{{
        {"coin", {CurrencyType::Soft}},
        {"gem", {CurrencyType::Hard}},
        {"exp", {CurrencyType::Exp}},
        {"tickets", {CurrencyType::AdTickets}},
        {"lootbox",
         {CurrencyType::LootBoxes, CurrencyType::LootBox_Regular, CurrencyType::LootBox_Rare,
          CurrencyType::LootBox_Epic}},
        {"eventTickets", {CurrencyType::EventTickets}},
    }};
    return keys;
}

}  // namespace

CurrenciesAnimationsController* CurrenciesAnimationsController::Instance() {
    // Exists is asked first, so a call before any controller has registered simply gets null.
    return engine::Global<LiveController>::Exists() ? engine::Global<LiveController>::Get().controller
                                                    : nullptr;
}

bool CurrenciesAnimationsController::SetAttribute(std::string_view key, std::string_view value,
                                                  engine::BuildContext& context, std::string& error) {
    const bool isFlash = key == "flash";
    if (key == "firefly") return (_firefly = FindSprite(context, value, error)) != nullptr;
    if (key == "spawnVfx") return (_spawnVfx = FindSprite(context, value, error)) != nullptr;
    const auto look =
        std::find_if(LookKeys().begin(), LookKeys().end(), [&](const LookKey& k) { return k.key == key; });
    // An unknown key is turned down before the sprite lookup, so no lookup error is reported for
    // it.
    if (!isFlash && look == LookKeys().end()) return false;
    const engine::SpriteFrame* sprite = FindSprite(context, value, error);
    if (!sprite) return false;
    if (isFlash) {
        _flash = sprite;
        return true;
    }
    for (CurrencyType currency : look->currencies)
        _looks.push_back({currency, sprite, IsLootbox(currency) ? 1 : 5});
    return true;
}

void CurrenciesAnimationsController::OnCreate() {
    auto& live = engine::Global<LiveController>::Get();
    if (live.controller && live.controller != this) {
        // One controller per scene: a second one would fly icons to counters nobody looks at.
        GetNode().Destroy();
        return;
    }
    live.controller = this;
    // Marks the controller that holds the global slot; a duplicate returns above and never sets
    // it.
    _isInstance = true;
}

void CurrenciesAnimationsController::OnDestroy() {
    // Without the _isInstance test, a duplicate being destroyed would clear the slot of the live
    // controller. The Exists test covers a slot that is already gone.
    if (_isInstance && engine::Global<LiveController>::Exists())
        engine::Global<LiveController>::Get().controller = nullptr;
}

engine::RectTransform* CurrenciesAnimationsController::TargetOf(CurrencyType currency) const {
    switch (currency) {
        case CurrencyType::Soft:
            return _coinsTarget;
        case CurrencyType::Hard:
            return _gemsTarget;
        case CurrencyType::LootBox_Regular:
        case CurrencyType::LootBox_Rare:
        case CurrencyType::LootBox_Epic:
            return _lootboxTarget;
        // Currencies without a case of their own share the experience target. Any target may be
        // null if it was not wired up, which both Play overloads check.
        default:
            return _expTarget;
    }
}

void CurrenciesAnimationsController::Play(CurrencyType currency, engine::Vec2 startPos, bool playOnScene,
                                          float scale, int spawnParticleNum, float delayBeforeFly,
                                          float flySpeed, bool singleFlyingParticle) {
    // Loot boxes of a rarity fly only while the Influencers feature is available, and as a single
    // icon whatever the caller asked for.
    if (IsLootbox(currency)) {
        if (!_featuresAvailabilityService->IsAvailable(FeatureType::Influencers).Value()) return;
        singleFlyingParticle = true;
    }
    engine::RectTransform* target = TargetOf(currency);
    // Without a target there is neither a flight nor a sound.
    if (!target) return;
    Start({currency, startPos, playOnScene, scale, spawnParticleNum, delayBeforeFly, flySpeed,
           singleFlyingParticle},
          *target);
    if (currency == CurrencyType::Soft || currency == CurrencyType::Hard ||
        currency == CurrencyType::LootBoxes || IsLootbox(currency))
        SoundManager::PlayCurrencySound(currency, false);
}

void CurrenciesAnimationsController::Play(RewardType reward, engine::Vec2 startPos, bool playOnScene,
                                          float scale, int spawnParticleNum, float delayBeforeFly,
                                          float flySpeed, bool singleFlyingParticle) {
    CurrencyType currency{};
    switch (reward) {
        case RewardType::Soft:
            currency = CurrencyType::Soft;
            break;
        case RewardType::Hard:
            currency = CurrencyType::Hard;
            break;
        case RewardType::Experience:
            currency = CurrencyType::Exp;
            break;
        case RewardType::AdTickets:
            currency = CurrencyType::AdTickets;
            break;
        // Other rewards have no flight here and are silently ignored. None of the four mapped ones
        // is a loot box, so this overload needs no feature check.
        default:
            return;
    }
    engine::RectTransform* target = TargetOf(currency);
    if (!target) return;
    Start({currency, startPos, playOnScene, scale, spawnParticleNum, delayBeforeFly, flySpeed,
           singleFlyingParticle},
          *target);
    if (currency == CurrencyType::Soft || currency == CurrencyType::Hard)
        SoundManager::PlayCurrencySound(currency, false);
}

void CurrenciesAnimationsController::Start(const CurrencyFlight& flight, engine::RectTransform& target) {
    CurrencyAnimation* animation = Take();
    if (!animation) return;
    // An effect with no look for the currency goes straight back: it would otherwise wait for an end that
    // never comes.
    if (!animation->Play(flight, target.GetNode())) Return(*animation);
}

void CurrenciesAnimationsController::PlayFireflyAnimation(engine::Vec2 startPos,
                                                          std::function<void()> onComplete) {
    // The first idle firefly is used again; a new one is made only when all are in flight, so the
    // list grows to the largest number ever flying at once.
    auto free = std::find_if(_fireflyAnimationList.begin(), _fireflyAnimationList.end(),
                             [](FireflyAnimation* f) { return !f->IsPlaying(); });
    FireflyAnimation* firefly = free != _fireflyAnimationList.end() ? *free : nullptr;
    if (!firefly) {
        engine::Node& node = GetNode().CreateChild("Firefly");
        node.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {72, 72});
        node.AddComponent<engine::Image>().SetSprite(_firefly);
        firefly = &node.AddComponent<FireflyAnimation>();
        _fireflyAnimationList.push_back(firefly);
    }
    // The flight ends at the centre of the target's rect in world space, or where it began if
    // there is no target.
    const engine::Vec2 end =
        _fireflyTarget ? _fireflyTarget->GetNode().TransformPoint(_fireflyTarget->LocalRect().Center())
                       : startPos;
    // Fireflies are children of this node, so both world points are turned into its local space
    // first.
    firefly->Play(GetNode().InverseTransformPoint(startPos), GetNode().InverseTransformPoint(end),
                  std::move(onComplete));
}

CurrencyAnimation* CurrenciesAnimationsController::Take() {
    // A place in the closed list is not enough: an effect that still reports itself running is
    // passed over, and a new one is made if no other is free.
    auto free = std::find_if(_closedAnimationsList.begin(), _closedAnimationsList.end(),
                             [](CurrencyAnimation* a) { return !a->IsRunning(); });
    CurrencyAnimation* animation = nullptr;
    if (free != _closedAnimationsList.end()) {
        animation = *free;
        // Taken off the closed list before use, so the same effect cannot be handed to a second
        // flight.
        _closedAnimationsList.erase(free);
    } else {
        engine::Node& node = GetNode().CreateChild("CurrencyAnimation" + std::to_string(++_made));
        node.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
        animation = &node.AddComponent<CurrencyAnimation>();
        animation->Setup(_looks, _flash, _spawnVfx);
        // Subscribed once, when the effect is made. A reused effect keeps the subscription, so
        // adding one at each take would call Return several times for one flight.
        animation->Finished.Subscribe(*this, [this](CurrencyAnimation& done) { Return(done); });
    }
    _openAnimationsList.push_back(animation);
    return animation;
}

void CurrenciesAnimationsController::Return(CurrencyAnimation& animation) {
    std::erase(_openAnimationsList, &animation);
    // Return may be called twice for one effect, and the search keeps it from being listed twice.
    // With two entries, Take could remove one and later find the other while the effect is in use.
    if (std::find(_closedAnimationsList.begin(), _closedAnimationsList.end(), &animation) ==
        _closedAnimationsList.end())
        _closedAnimationsList.push_back(&animation);
}

}  // namespace veloria
