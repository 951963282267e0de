/*
 * Draws one influencer's card and its row of stars. Setup binds a card to an influencer and
 * subscribes to its cards, level and slot; a change in one of them runs HandleCurrentState, which
 * refreshes cover, pictures, stars, marks and bonus. The subscriptions live in _disposables, so
 * Reset, which Setup runs first, cuts the card off from the former influencer and also drops the
 * press handler and the relative equipment. Those setters, and the slot handler, therefore belong
 * after Setup. The star row works from a level alone: Show puts it at rest, and the pulse and
 * level-up animations start from there.
 */
#include "game/boosts/influencers/ui/influencer_view.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/influencers/influencer.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/localization/localize.h"
#include "game/framework/states/name_list.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/i_equipment.h"

#include <algorithm>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(InfluencerLevelView);
VELORIA_COMPONENT(InfluencerView);

namespace {

// Parts of a card may be unbound, so both overloads ignore null and callers need no check of their
// own.
void SetActive(engine::RectTransform* rect, bool active) {
    if (rect) rect->GetNode().SetActive(active);
}
void SetActive(engine::Image* image, bool active) {
    if (image) image->GetNode().SetActive(active);
}

}  // namespace

// ---- star row

bool InfluencerLevelView::SetAttribute(std::string_view key, std::string_view value,
                                       engine::BuildContext& context, std::string& error) {
    // False with error left alone means the key is not handled here; a missing sprite also returns
    // false but fills error. The list is cleared first, so a failed load keeps only the sprites
    // before the missing name.
    if (key != "starsByTiers") return false;
    _starsByTiers.clear();
    for (std::string_view name : SplitNameList(value)) {
        const engine::SpriteFrame* sprite = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
        if (!sprite) {
            error = "no sprite " + std::string(name);
            return false;
        }
        _starsByTiers.push_back(sprite);
    }
    return true;
}

// Builds the star list once, on first use, and caches it, so children added later are not picked
// up. Child 0 is taken only as the glow.
std::vector<InfluencerLevelView::Star>& InfluencerLevelView::Stars() {
    if (!_stars) {
        _stars.emplace();
        const auto& children = GetNode().Children();
        if (!children.empty()) _upgradeStarVfx = children.front()->GetComponent<engine::Image>();
        for (std::size_t i = 1; i < children.size(); ++i) {
            engine::Node& frame = *children[i];
            engine::Image* full =
                frame.ChildCount() > 0 ? frame.Child(0).GetComponent<engine::Image>() : nullptr;
            // A frame without a full image is skipped, which guarantees that full is never null in
            // the list; the other methods dereference it unchecked.
            if (full) _stars->push_back({&frame, full});
        }
    }
    return *_stars;
}

// Puts the row at rest for a level. Level 7 with 5 stars gives tier (7 - 1) / 5 = 1 and 7 - 5 = 2
// lit stars in the second sprite; level 5 stays in tier 0 with all 5 lit. Level 0 or below lights
// none, unless the row must keep at least one star.
InfluencerLevelView& InfluencerLevelView::Show(std::int32_t level) {
    if (level <= 0 && _alwaysShowAtLeastOneStar) level = 1;
    auto& stars = Stars();
    const auto n = static_cast<std::int32_t>(stars.size());
    if (n == 0) return *this;
    const std::int32_t tier = level > 0 ? (level - 1) / n : 0;
    // Tiers beyond the list wrap round: with 3 sprites, tier 3 uses the first again. With no
    // sprites the images keep the one they have.
    const engine::SpriteFrame* sprite =
        _starsByTiers.empty() ? nullptr
                              : _starsByTiers[static_cast<std::size_t>(tier) % _starsByTiers.size()];
    const std::int32_t shown = level - n * tier;
    auto& tweens = GetRuntime().GetTweens();
    for (std::int32_t i = 0; i < n; ++i) {
        engine::Image& full = *stars[static_cast<std::size_t>(i)].full;
        if (sprite) full.SetSprite(sprite);
        // Running tweens must end before the values are reset, or a level-up still in progress
        // would go on writing scale, rotation and alpha over the resting state.
        tweens.KillTarget(&full.GetNode());
        full.GetNode().SetActive(i < shown);
        full.GetNode().SetLocalScale({1, 1});
        full.GetNode().SetLocalRotation(0);
        full.SetColor(full.GetColor().WithAlpha(1));
        full.SetEnabled(true);
    }
    if (_upgradeStarVfx) _upgradeStarVfx->GetNode().SetActive(false);
    return *this;
}

std::size_t InfluencerLevelView::ShownStars() {
    return static_cast<std::size_t>(
        std::ranges::count_if(Stars(), [](const Star& star) { return star.full->GetNode().ActiveSelf(); }));
}

const engine::SpriteFrame* InfluencerLevelView::ShownTierSprite() {
    auto& stars = Stars();
    return stars.empty() ? nullptr : stars.front().full->Sprite();
}

// Pulses the last star of the level passed in: level 4 of 5 stars gives index 3, level 6 gives
// index 0 of the next tier. Show runs first to set the tier's sprite and bring a previously
// pulsing star back to full alpha.
void InfluencerLevelView::ShowUpcomingUpgrade(std::int32_t level) {
    Show(level);
    auto& stars = Stars();
    if (stars.empty()) return;
    const auto n = static_cast<std::int32_t>(stars.size());
    // C++ remainders keep the sign of the dividend, so adding n and taking the remainder again
    // keeps the index in 0..n-1 for level 0 as well, where -1 becomes n - 1.
    const std::int32_t index = ((level - 1) % n + n) % n;
    _starToAnimate = stars[static_cast<std::size_t>(index)].full;
    // The star to come shows faintly, pulsing, until the upgrade fills it.
    _starToAnimate->GetNode().SetActive(true);
}

void InfluencerLevelView::OnUpdate() {
    // Stars also finds the glow, so it gets hidden below even on a row where Show has not run yet.
    if (!_upgradeStarVfx) Stars();
    if (!_starToAnimate) {
        if (_upgradeStarVfx) _upgradeStarVfx->GetNode().SetActive(false);
        return;
    }
    const double time = GetRuntime().GetTime().RealNow() * _upgradeStarAnimationSpeed;
    // A triangle wave with a period of 2: time 0 gives p = 0, time 1 gives 1, time 1.5 gives 0.5.
    // With a minimum alpha of 0.5 these become alphas 0.5, 1 and 0.75.
    const float p = 1.0f - static_cast<float>(std::fabs(std::fmod(time, 2.0) - 1.0));
    const float alpha = _minUpgradeStarAlpha + (1.0f - _minUpgradeStarAlpha) * p;
    _starToAnimate->SetColor(_starToAnimate->GetColor().WithAlpha(alpha));
    if (_upgradeStarVfx) {
        // The glow is a sibling of the frames while the star sits inside one, so it is placed in
        // world coordinates, and that anew each frame in case the layout moves.
        _upgradeStarVfx->GetNode().SetWorldPosition(_starToAnimate->GetNode().WorldPosition());
        _upgradeStarVfx->SetColor(_upgradeStarVfx->GetColor().WithAlpha(alpha));
        _upgradeStarVfx->GetNode().SetActive(true);
    }
}

// Ends the pulse and gives the star back its full alpha, so a row enabled again does not show a
// half-faded star.
void InfluencerLevelView::OnDisable() {
    if (_starToAnimate) _starToAnimate->SetColor(_starToAnimate->GetColor().WithAlpha(1));
    _starToAnimate = nullptr;
}

void InfluencerLevelView::ShowUpgrade(std::int32_t level) {
    SoundManager::Play(SoundSourceType::UI, "vt_influencer_levelup", true, false);
    // The pulse has to stop first, because OnUpdate would otherwise overwrite the alpha that the
    // fade below is animating.
    _starToAnimate = nullptr;
    // Show comes before the tweens are made, since it kills those on the star nodes and resets
    // their scale, rotation and alpha.
    Show(level);
    auto& stars = Stars();
    const std::size_t shown = ShownStars();
    if (shown == 0) return;
    // The lit stars are the first ones in the row, so the last lit one is the star this level
    // added.
    engine::Image& star = *stars[shown - 1].full;
    engine::Node& node = star.GetNode();
    star.SetColor(engine::Color::White().WithAlpha(0));
    node.SetLocalRotation(180);
    node.SetLocalScale({_newStarAnimationScale, _newStarAnimationScale});
    auto& tweens = GetRuntime().GetTweens();
    const engine::Seconds delay{_newStarAnimationDelay};
    const engine::Seconds spin{0.7f * _newStarAnimationDuration};
    // The fade is given the node as its target because Show kills tweens by node. With the default
    // fields the star stays invisible for 1 second, then fades and turns for 0.7 seconds while the
    // bounce to normal size takes 1 second.
    engine::tween::Fade(tweens, star, 1, spin).SetDelay(delay).SetTarget(node);
    engine::tween::Rotate(tweens, node, 0, spin).SetDelay(delay).SetEase(engine::Ease::OutCubic);
    engine::tween::Scale(tweens, node, {1, 1}, engine::Seconds{_newStarAnimationDuration})
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBounce);
}

// ---- card

InfluencerView::InfluencerView() = default;

InfluencerView::~InfluencerView() = default;

bool InfluencerView::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                  std::string&) {
    // The portraits and badges come from the scene's sprites.
    _sprites = InfluencersSpritesHolder(context.lookup.sprite);
    // No key is consumed, so the answer is false with error untouched; the call serves only to
    // reach the sprite lookup in the context.
    return false;
}

void InfluencerView::OnCreate() {
    // The handler is looked up at the press, not here, so SetOnPressed can replace it at will
    // without a new subscription.
    if (auto* button = GetNode().GetComponent<engine::Button>())
        button->Clicked.Subscribe(*this, [this] { OnPressed(); });
}

void InfluencerView::OnDisable() {
    if (_resetOnDisable) Reset();
}

engine::RectTransform* InfluencerView::MainButtonRT() const {
    return GetNode().GetComponent<engine::RectTransform>();
}

// An unknown id leaves the card cleared rather than still bound to the former influencer. The
// service must have been injected before this is called.
InfluencerView& InfluencerView::Setup(std::string_view influencerId) {
    IInfluencer* influencer = _influencersService->GetInfluencer(influencerId);
    if (influencer) return Setup(*influencer);
    Reset();
    return *this;
}

InfluencerView& InfluencerView::Setup(IInfluencer& influencer) {
    Reset();
    _influencer = &influencer;
    const IInfluencerConfig& config = influencer.Config();
    if (_name) _name->SetText(config.LocalizedName());
    if (_profile) _profile->SetText(LocalizeNamed("INFLUENCER_", config.Profile()));
    const engine::SpriteFrame* portrait = _sprites.GetPortrait(config.Name(), false);
    // Kept for HandleCurrentState, which switches the portrait on and off later and must not show
    // an image that got no sprite.
    _hasPortrait = portrait != nullptr;
    if (_portrait) {
        if (portrait) _portrait->SetSprite(portrait);
        SetActive(_portrait, portrait != nullptr);
    }
    SetActive(_portraitDemo, !_portrait || !portrait);
    if (_portraitOff) {
        const engine::SpriteFrame* locked = _sprites.GetPortrait(config.Name(), true);
        if (locked) _portraitOff->SetSprite(locked);
    }
    if (_portraitBackground) {
        // The sprite name is built from the rarity's enumerator, as in background_Common, which is
        // also the fallback for a value without a described name. If no such sprite exists, the
        // background keeps its present one.
        if (const auto* back = _sprites.GetSprite(
                "background_" + std::string(boost::describe::enum_to_string(config.Rarity(), "Common"))))
            _portraitBackground->SetSprite(back);
    }
    if (_veloriaClassIcon) {
        if (const auto* icon = _sprites.GetVeloriaClassIcon(config.VeloriaClass(), false))
            _veloriaClassIcon->SetSprite(icon);
    }
    // A fresh lifetime for this binding only. The callbacks capture this, and Reset ends them by
    // destroying it.
    _disposables = std::make_unique<engine::Lifetime>();
    influencer.Cards().SubscribeChanges(*_disposables, [this](const std::int32_t&) { HandleCurrentState(); });
    influencer.Level().SubscribeChanges(*_disposables, [this](const std::int32_t&) { HandleCurrentState(); });
    influencer.AssignedSlot().SubscribeChanges(*_disposables,
                                               [this](const EquipmentSlotData&) { HandleCurrentState(); });
    HandleCurrentState();
    return *this;
}

void InfluencerView::HandleCurrentState() {
    if (!_influencer) return;
    SetActive(_blocker, !_influencer->Exists());
    if (_portraitOff) {
        // The locked look stands in for the portrait until the influencer is found.
        SetActive(_portraitOff, !_influencer->Exists());
        SetActive(_portrait, _hasPortrait && _influencer->Exists());
    }
    if (_veloriaClassIcon) {
        if (const auto* icon =
                _sprites.GetVeloriaClassIcon(_influencer->Config().VeloriaClass(), !_influencer->Exists()))
            _veloriaClassIcon->SetSprite(icon);
    }
    // Called only for its side effect of filling _levelViews; all rows found, hidden ones
    // included, then get the level, so a row switched on later is already right.
    if (!_levelViewsFound) (void)LevelView();
    for (InfluencerLevelView* row : _levelViews) row->Show(_influencer->Level().Value());
    SetActive(_isAssignedMark, _influencer->IsAssignedToEquipment());
    SetActive(_upgradeBadge, _showUpgradedState && _influencer->CanBeUpgraded());
    UpdateMultiplier();
}

// The bonus is computed against the relative equipment if one is set, otherwise it is the
// influencer's own. It is also stored in _shownMultiplier, which CompareTo sorts by, so order and
// label agree.
void InfluencerView::UpdateMultiplier() {
    std::string text;
    if (_influencer) {
        const float shown = _relativeEquipment ? _influencer->GetMultiplierForEquipment(_relativeEquipment)
                                               : _influencer->Multiplier().Value();
        _shownMultiplier.Set(shown);
        text = Influencer::ToPercentText(shown);
        // A class mismatch halves the bonus; the card says so in grey.
        if (shown < _influencer->BaseMultiplier()) text = AddColorTag(text, "ACACAC");
    } else {
        _shownMultiplier.Set(0);
    }
    // An empty text goes in without the icon, so a card with no influencer shows no lone icon.
    if (_multiplier) _multiplier->SetMarkup(text.empty() ? text : AddIcon(text, 1));
}

std::string InfluencerView::MultiplierText() const {
    return _multiplier ? _multiplier->PlainText() : std::string();
}

// Unbinds the card but leaves labels and pictures as they were. The influencer is cleared before
// the bonus is set to 0, so a listener told of the 0 already finds the card empty.
void InfluencerView::Reset() {
    _influencer = nullptr;
    _onPressed = nullptr;
    _relativeEquipment = nullptr;
    _shownMultiplier.Set(0);
    SetActive(_selectionFrame, false);
    _disposables.reset();
}

InfluencerView& InfluencerView::SetOnPressed(PressHandler onPressed) {
    _onPressed = std::move(onPressed);
    return *this;
}

void InfluencerView::OnPressed() {
    // Setting up the card again goes through Reset, which empties _onPressed; the copy keeps the
    // running closure alive until it returns.
    if (_onPressed) {
        auto handler = _onPressed;  // the handler may set up the card again
        handler(*this);
    }
}

InfluencerView& InfluencerView::DontResetOnDisable() {
    _resetOnDisable = false;
    return *this;
}

InfluencerView& InfluencerView::ResetOnDisable() {
    _resetOnDisable = true;
    return *this;
}

InfluencerView& InfluencerView::SetSelectionFrameState(bool shown) {
    SetActive(_selectionFrame, shown);
    return *this;
}

bool InfluencerView::IsSelected() const { return _selectionFrame && _selectionFrame->GetNode().ActiveSelf(); }

InfluencerView& InfluencerView::SetActionButton(std::string_view textKey, std::function<void()> onPressed,
                                                std::optional<Colors> color) {
    if (!_actionButton) {
        engine::log::Error("Action button not found in {}", GetNode().Name());
        return *this;
    }
    _actionButton->SetLocalization(textKey);
    ButtonAction::Set(*_actionButton, std::move(onPressed));
    if (color) _actionButton->SetColor(*color);
    return *this;
}

InfluencerView& InfluencerView::SetActionButtonState(bool shown) {
    if (_actionButton) _actionButton->GetNode().SetActive(shown);
    return *this;
}

// Needs a card that has been set up; otherwise the handler is dropped silently. It shares the
// binding's lifetime, so the next Setup or Reset ends it.
InfluencerView& InfluencerView::SetSlotHandling(SlotHandler handler) {
    if (!_influencer || !_disposables) return *this;
    _influencer->AssignedSlot().Subscribe(
        *_disposables,
        [this, handler = std::move(handler)](const EquipmentSlotData& slot) { handler(*this, slot); });
    return *this;
}

// The card keeps the bare pointer and uses it again at each state change, so the equipment must
// outlive the binding or be replaced. Null goes back to the influencer's own bonus.
InfluencerView& InfluencerView::SetRelativeEquipment(IEquipment* equipment) {
    _relativeEquipment = equipment;
    UpdateMultiplier();
    return *this;
}

InfluencerView& InfluencerView::SetInteractable(bool interactable) {
    // The buttons are gathered once, inactive ones included, so a button added after the first
    // call is not affected.
    if (!_buttons) {
        _buttons.emplace();
        for (engine::Button* button : GetNode().GetComponentsInChildren<engine::Button>(true))
            if (button != _actionButton) _buttons->push_back(button);
    }
    for (engine::Button* button : *_buttons) button->SetInteractable(interactable);
    return *this;
}

InfluencerLevelView* InfluencerView::LevelView() {
    if (!_levelViewsFound) {
        _levelViewsFound = true;
        _levelViews = GetNode().GetComponentsInChildren<InfluencerLevelView>(true);
    }
    // A row that is switched on itself counts even under a hidden parent, so the answer does not
    // depend on the card being visible.
    for (InfluencerLevelView* row : _levelViews)
        if (row->GetNode().ActiveInHierarchy() || row->GetNode().ActiveSelf()) return row;
    return nullptr;
}

// Negative puts this card first. Cards without an influencer go last and are equal among
// themselves; otherwise the bonuses as shown are compared, so the relative equipment affects the
// order.
int InfluencerView::CompareTo(const InfluencerView& other, std::optional<VeloriaClass> classFilter) const {
    if (!_influencer || !other._influencer) return _influencer ? -1 : (other._influencer ? 1 : 0);
    return CompareInCollection(*_influencer, _shownMultiplier.Value(), *other._influencer,
                               other._shownMultiplier.Value(), classFilter);
}

}  // namespace veloria
