/*
 * Fills the two layouts of the bonus popup from a buff kind and a set of actions. The base view
 * takes its colours and logo from the kind's pallet and builds its text keys from the kind's name.
 * The slider view uses fixed texts and adds the current countdown, which it follows through a
 * timer subscription until it is hidden or shown again. Both need Inject before Show, as the
 * injected pointers are used unchecked, and both activate their node only after the content is
 * set.
 */
#include "game/boosts/buffs/bonus_popup_views.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/buffs/baff_color_pallet_holder.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/ads_button/ads_button.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(BonusPopupBaseView);
VELORIA_COMPONENT(BonusPopupSliderView);

namespace {

/// The coin buff's minutes per advert, as its button says them.
constexpr const char* kAdvertMinutes = "10";

std::string Placement(BaffType type) { return "baff_" + BaffTypeName(type); }

// Replaces every asterisk in the localized text: "* min" with 10 becomes "10 min".
std::string WithMinutes(std::string_view key, std::int32_t minutes) {
    return boost::algorithm::replace_all_copy(Localize(key), "*", std::to_string(minutes));
}

// Keeps the fraction, so 90 seconds give 1.5 and the slider does not jump by whole minutes.
double TotalMinutes(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::duration<double, std::ratio<60>>>(span).count();
}

void Tint(engine::Image* image, std::string_view hex) {
    if (image) image->SetColor(BaffColorPalletHolder::ColorOf(hex));
}

// Replaces the button's action, so showing the view again does not pile up handlers from earlier
// calls.
void SetAction(engine::Button* button, std::function<void()> action) {
    if (button) ButtonAction::Set(*button, std::move(action));
}

}  // namespace

// ---- the layout of most buffs
// -----------------------------------------------------------------------------------------------------

bool BonusPopupBaseView::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string& error) {
    if (key != "logos") return false;
    return _logos.Read(value, context, error);
}

void BonusPopupBaseView::Inject(BaffsHandler& handler, BaffColorPalletHolder& pallets) {
    _baffsHandler = &handler;
    _baffPalletHolder = &pallets;
}

void BonusPopupBaseView::Show(BaffType type, const BonusPopupActions& actions) {
    // Localization keys carry the kind's name in capitals: a kind named Abc would read
    // BONUS_ABC_TITLE.
    const std::string upper = boost::algorithm::to_upper_copy(BaffTypeName(type));
    const BaffColorPallet& pallet = _baffPalletHolder->GetPalletByType(type);
    Tint(_backgroundImage, pallet.BackGround);
    Tint(_mainImage, pallet.Main);
    Tint(_valueImage, pallet.ValueBlock);
    Tint(_subtitleImage, pallet.Subtitle);
    // A logo name that is not found leaves the current sprite in place.
    if (_baffLogoImage)
        if (const auto* logo = _logos.FindNamed(pallet.Logo)) _baffLogoImage->SetSprite(logo);
    if (_title) _title->SetColor(BaffColorPalletHolder::ColorOf(pallet.TitleColor));
    if (_subtitleText) _subtitleText->SetColor(BaffColorPalletHolder::ColorOf(pallet.SubtitleColor));
    if (_title) _title->SetMarkup(Localize("BONUS_" + upper + "_TITLE"));
    if (_description) _description->SetMarkup(Localize("BONUS_" + upper + "_DESCRIPTION"));
    if (_subtitle) {
        const std::string key = "BONUS_" + upper + "_SUBTITLE";
        // The texts may hold a backslash followed by the letter n as two characters; they become a
        // real line break here.
        const std::string text = boost::algorithm::replace_all_copy(Localize(key), "\\n", "\n");
        // A lookup that gives back its own key, in whatever letter case, counts as no translation.
        // The subtitle block is then hidden, as it is for an empty text, so the player never sees
        // a raw key.
        const bool translated = !text.empty() && boost::algorithm::to_upper_copy(text) != key;
        _subtitle->GetNode().SetActive(translated);
        if (_subtitleText) _subtitleText->SetMarkup(text);
    }
    const bool byAdvert = _baffsHandler->DoesBaffHasCollectType(type, BaffCollectType::Ads);
    if (_adsButton) _adsButton->SetActive(byAdvert);
    // This layout keeps the gems button hidden whatever collect types the kind has.
    if (_gemsButton) _gemsButton->GetNode().SetActive(false);
    if (_reward) {
        // An instant buff has no duration to announce, so its value is shown; for the others it is
        // the minutes that one advert gives.
        if (_baffsHandler->IsBaffIstant(type)) {
            _reward->SetMarkup("<size=52>" + _baffsHandler->GetBaffValueAsString(type) + "</size>");
        } else {
            _reward->SetMarkup("<sprite=2> " +
                               WithMinutes("MINUTES", _baffsHandler->GetDurationInMinutesByCollectType(
                                                          type, BaffCollectType::Ads)));
        }
    }
    if (_adsButton) _adsButton->Setup(actions.onAds, Localize("GET_IT"), Placement(type), {}, actions.window);
    SetAction(_refuseButton, actions.onClose);
    SetAction(_gemsButton, actions.onGems);
    GetNode().SetActive(true);
    // The layout runs after activation and from the root canvas, so the new texts and the blocks
    // just shown or hidden are taken into account. A view outside any canvas skips it.
    if (auto* canvas = GetNode().GetComponentInParent<engine::Canvas>()) canvas->RootCanvas().Layout();
}

void BonusPopupBaseView::Hide() { GetNode().SetActive(false); }

// ---- the coin buff's layout
// -----------------------------------------------------------------------------------------------------

void BonusPopupSliderView::Inject(BaffsContainer& container, BaffsHandler& handler) {
    _baffsContainer = &container;
    _baffsHandler = &handler;
}

void BonusPopupSliderView::Show(BaffType type, const BonusPopupActions& actions) {
    if (_title) _title->SetMarkup(Localize("BONUS_X2_INCOME_TITLE"));
    if (_description) _description->SetMarkup(Localize("BONUS_X2_INCOME_DESCRIPTION"));
    const auto running = _baffsContainer->GetExistingBaffByType(type);
    // A running buff's own cap takes precedence; the handler's value serves only when none runs.
    const std::int32_t max = running ? running->MaxDuration() : _baffsHandler->GetBaffMaxDuration(type);
    // The range is set before the value, so that the value is placed on this buff's scale and not
    // on the previous one.
    if (_slider) _slider->SetRange(0, static_cast<float>(max));
    if (_maxDurationText)
        _maxDurationText->SetMarkup(Localize("WELCOME_SCREEN_MAX_TIMER") + " " +
                                    WithMinutes("ADS_BONUS_SLOT_MINUTES", max));
    // Ends the timer of an earlier Show before the branch, because the idle case below makes no
    // new subscription and an old one would overwrite its "00:00".
    _timerSubscription.Dispose();
    // With no buff, or one that is instant, there is nothing to count down, so the view shows an
    // empty slider and a zero time.
    if (!running || running->IsInstant()) {
        if (_slider) _slider->SetValue(0);
        if (_currentDurationText) _currentDurationText->SetMarkup("00:00");
    } else {
        const TimeSpan left = _baffsContainer->GetTimeLeftForBaff(*running);
        // Value and range are both in minutes: 4 minutes 30 seconds left set 4.5.
        if (_slider) _slider->SetValue(static_cast<float>(TotalMinutes(left)));
        // Writes the label right away, so it does not show old text until the first timer call.
        OnChangeTime(left);
        _timerSubscription = _baffsContainer->SubscribeToBaffTimer(
            *this, *running, [this](TimeSpan time) { OnChangeTime(time); });
    }
    if (_adsButton) _adsButton->SetActive(_baffsHandler->DoesBaffHasCollectType(type, BaffCollectType::Ads));
    // Unlike the base layout, this one offers gems when the kind can be collected with them.
    if (_gemsButton)
        _gemsButton->GetNode().SetActive(_baffsHandler->DoesBaffHasCollectType(type, BaffCollectType::Gems));
    if (_adsButton)
        _adsButton->Setup(actions.onAds,
                          boost::algorithm::replace_all_copy(Localize("BONUS_X2_INCOME_WINDOW_BUTTON"), "*",
                                                             kAdvertMinutes),
                          Placement(type), {}, actions.window);
    SetAction(_gemsButton, actions.onGems);
    SetAction(_closeButton, actions.onClose);
    GetNode().SetActive(true);
}

void BonusPopupSliderView::OnChangeTime(TimeSpan left) {
    if (_currentDurationText)
        _currentDurationText->SetMarkup(TimeSpanToFormattedTime(left, {.show = true, .spriteIndex = 2}));
}

void BonusPopupSliderView::Hide() {
    // Ends the timer so that a hidden view gets no more updates; the next Show subscribes again if
    // a buff is running.
    _timerSubscription.Dispose();
    GetNode().SetActive(false);
}

}  // namespace veloria
