/*
 * Runs two popups about a single influencer: one previews its next level and starts the upgrade,
 * the other confirms a move between items. Neither performs the change itself; each runs a
 * callback from whoever opened it. The level-up popup stays subscribed to level and card count
 * while open and redraws from them, whereas the move popup fills in its pictures and names once at
 * opening. They also differ in order: the first closes before its callback runs, the second after.
 */
#include "game/boosts/influencers/ui/influencer_popups.h"

#include "engine/core/lifetime.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/button_action.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/i_salon_container.h"

#include <fmt/format.h>

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(InfluencerLevelUpPopup);
VELORIA_COMPONENT(InfluencerReassignPopup);

// ---- level-up

InfluencerLevelUpPopup::InfluencerLevelUpPopup() = default;

InfluencerLevelUpPopup::~InfluencerLevelUpPopup() = default;

void InfluencerLevelUpPopup::OnCreate() {
    PopupWindow::OnCreate();
    if (_influencerView) _influencerView->DontResetOnDisable();
    if (_upgradeButton) _upgradeButton->SetLocalization("INFLUENCERS_UPGRADE");
}

// Reset drops the previous influencer's subscriptions, so reopening for another one can't leave
// two sources driving the same labels.
void InfluencerLevelUpPopup::Open(IInfluencer& influencer, std::function<void()> onUpgrade) {
    PopupWindow::Open("InfluencersPopup");
    Reset();
    _influencer = &influencer;
    if (_influencerView) {
        _influencerView->Setup(influencer);
        // Previews the level being bought: an influencer at level 2 shows the upgrade to 3.
        if (InfluencerLevelView* stars = _influencerView->LevelView())
            stars->ShowUpcomingUpgrade(influencer.Level().Value() + 1);
    }
    _disposables = std::make_unique<engine::Lifetime>();
    // Nothing else in Open calls Refresh, so the first fill relies on Subscribe delivering the
    // current level. The cards need only their later changes.
    influencer.Level().Subscribe(*_disposables, [this](const std::int32_t&) { Refresh(); });
    influencer.Cards().SubscribeChanges(*_disposables, [this](const std::int32_t&) { Refresh(); });
    if (_upgradeButton)
        ButtonAction::Set(*_upgradeButton, [this, onUpgrade = std::move(onUpgrade)] {
            // Closing first ends the subscriptions, so the level change caused by the upgrade does
            // not redraw a popup that is already hidden.
            Close();
            if (onUpgrade) onUpgrade();
        });
}

// Rereads everything from the influencer, so it makes no difference whether the level or the cards
// changed. Does nothing once Reset has cleared the influencer.
void InfluencerLevelUpPopup::Refresh() {
    if (!_influencer) return;
    if (_currentMultiplier)
        _currentMultiplier->SetMarkup(AddIcon(_influencer->GetCurrentMultiplierString(), 1));
    if (_upgradedMultiplier)
        _upgradedMultiplier->SetMarkup(AddIcon(_influencer->GetNextLevelMultiplierString(), 1));
    // Filled in by CanBeUpgraded. Starting from 0 keeps the progress bar below from dividing by an
    // unset value.
    std::int32_t cost = 0;
    const bool ok = _influencer->CanBeUpgraded(cost);
    if (_upgradeButton) {
        _upgradeButton->InteractableFlag().Set(ok);
        _upgradeButton->SetColor(ok ? Colors::Green : Colors::Grey);
    }
    const std::int32_t cards = _influencer->Cards().Value();
    // The pattern is known only at run time, so fmt can't check it while compiling; a malformed
    // one throws here.
    if (_cardsCount) _cardsCount->SetText(fmt::format(fmt::runtime(_cardsFormat), cards, cost));
    // 3 cards against a cost of 4 fill 0.75 of the bar, and 6 against 4 stop at 1. A cost of 0
    // gives an empty bar, not a division by zero.
    if (_cardsProgress)
        _cardsProgress->SetFillAmount(cost > 0 ? std::clamp(static_cast<float>(cards) / cost, 0.0f, 1.0f)
                                               : 0.0f);
}

void InfluencerLevelUpPopup::Close() {
    Hide();
    Reset();
}

void InfluencerLevelUpPopup::Reset() {
    _disposables.reset();
    _influencer = nullptr;
}

engine::RectTransform* InfluencerLevelUpPopup::TutorialUpgradeButtonRect() const {
    return _upgradeButton ? _upgradeButton->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

// ---- move

void InfluencerReassignPopup::Inject(IInfluencersService& influencersService,
                                     ISalonContainer& salonContainer) {
    _influencersService = &influencersService;
    _salonContainer = &salonContainer;
}

// Uses the call only to get at the build context: it looks at neither key nor value and returns
// false for all of them.
bool InfluencerReassignPopup::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                           std::string&) {
    // The items' pictures come from the scene's sprites.
    _sprites = context.lookup.sprite;
    return false;
}

void InfluencerReassignPopup::OnCreate() {
    PopupWindow::OnCreate();
    if (_influencerView) _influencerView->DontResetOnDisable();
    if (_confirmButton) {
        _confirmButton->SetLocalization("INFLUENCERS_MOVE");
        ButtonAction::Set(*_confirmButton, [this] { OnConfirmed(); });
    }
}

// Both sides are read now, while the influencer still has its old seat; after the confirmation
// that seat would no longer be the "from" item.
void InfluencerReassignPopup::Open(IInfluencer& influencer, const std::string& targetEquipmentId,
                                   std::function<void()> onConfirm) {
    PopupWindow::Open("EquipmentInfoWindow");
    _callback = std::move(onConfirm);
    // The switch says "don't ask", the opposite of the stored setting, so it is negated here and
    // again when saved.
    if (_dontAskToggle) _dontAskToggle->SetIsOn(!_influencersService->AskAboutInfluencerSwap());
    if (_influencerView) _influencerView->Setup(influencer);
    // Fills one side of the move. An empty or unknown id blanks the name, and the picture is set
    // only when a sprite is found.
    const auto show = [this](const std::string& id, engine::Image* picture, engine::Label* name) {
        IEquipment* equipment = !id.empty() ? _salonContainer->GetEquipment(id) : nullptr;
        if (picture && equipment && _sprites) {
            const std::string sprite = equipment->Sprite();
            if (const engine::SpriteFrame* frame = sprite.empty() ? nullptr : _sprites(sprite))
                picture->SetSprite(frame);
        }
        if (name) name->SetText(equipment ? Localize(equipment->Config().Id()) : std::string());
    };
    show(influencer.AssignedSlot().Value().EquipmentId, _from, _fromName);
    show(targetEquipmentId, _to, _toName);
}

// The setting is saved only on this path: with the switch on, "ask" is stored as false. Leaving
// the popup in another way keeps the old setting.
void InfluencerReassignPopup::OnConfirmed() {
    if (_dontAskToggle) _influencersService->SetAskAboutInfluencerSwap(!_dontAskToggle->IsOn().Value());
    // Taken out of the member before it runs, so a second press finds nothing to repeat. A
    // moved-from std::function has no guaranteed state, hence the explicit null.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    Close();
}

void InfluencerReassignPopup::Close() { Hide(); }

}  // namespace veloria
