/*
 * Shows a lootbox from the closed box to its reward cards, then goes on to the next queued box or
 * closes. TryOpenLootbox takes a box whose rewards the service has already rolled and granted, so
 * the window only displays them. OpenLootBox resets the view and shows the box; a tap plays its
 * opening, a skeleton event starts the flash, and OnEndAnimation swaps in the cards and the buy
 * block. Cards from an offer skip the box and start at the flash. Pooled cards are tracked in one
 * list, which decides when the window may close.
 */
#include "game/boosts/lootboxes/lootbox_window.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/boosts/lootboxes/lootbox_shop_slot.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/tablet_adaptation.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/markup_lookups.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/skins/rig_data_holder.h"

#include <fmt/format.h>
#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(LootBoxWindow);

namespace {

const char* NameOf(LootBoxType type) { return boost::describe::enum_to_string(type, "None"); }

/// The icon behind an amount in a card's text.
std::string AmountIcon(RewardType type) {
    switch (type) {
        case RewardType::Soft:
            return "<sprite=1>";
        case RewardType::Hard:
            return "<sprite=0>";
        case RewardType::AdTickets:
            return "<sprite=13>";
        default:
            return {};
    }
}

// Looks for the finish in either id, ignoring case, or in the skin's type. A skin that was not
// found counts as a plain recolor, so then only the ids can give a postfix. White gold is tested
// first and wins if both match.
std::string SkinPostfix(const RewardConfig& reward, const ISkin* skin) {
    const auto has = [&](std::string_view word) {
        return boost::algorithm::icontains(reward.Data(), word) ||
               boost::algorithm::icontains(reward.AdditionalData(), word);
    };
    const auto type = skin ? skin->Type() : SkinType::Recolor;
    if (has("WHITEGOLD") || type == SkinType::WhiteGold) return " " + Localize("SKIN_POSTFIX_WHITEGOLD");
    if (has("POMELLA") || type == SkinType::Pomella) return " " + Localize("SKIN_POSTFIX_POMELLA");
    return {};
}

}  // namespace

float LootBoxWindow::BoxScale(LootBoxType type) {
    switch (type) {
        case LootBoxType::Rare:
            return 5;
        case LootBoxType::Epic:
            return 6;
        case LootBoxType::LoveBox:
        case LootBoxType::PinkBox:
            return 4.5f;
        case LootBoxType::StyleCase:
        case LootBoxType::PearlChest:
            return 4.7f;
        case LootBoxType::StarVault:
            return 4.6f;
        default:
            return 4;
    }
}

// The result indexes the four background sprites, so it must stay within 0 to 3. Kinds not named
// here, including None for cards without a box, use 2.
int LootBoxWindow::BackgroundIndex(LootBoxType type) {
    switch (type) {
        case LootBoxType::Regular:
        case LootBoxType::StyleCase:
            return 0;
        case LootBoxType::Rare:
        case LootBoxType::PearlChest:
            return 1;
        case LootBoxType::StarVault:
            return 3;
        default:
            return 2;
    }
}

// Takes the window's own markup attributes. A false result with an error text means a bad value;
// an unknown key returns false and leaves the error as it was.
bool LootBoxWindow::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                 std::string& error) {
    if (key == "boxes") {
        // Only the lookup is kept and the value is not read; OpenLootBox uses it later to fetch
        // the skeleton of the box being shown.
        _skeletons = context.lookup.skeleton;
        return true;
    }
    if (key == "backgrounds") {
        // ShowReward uses this lookup too, for skin previews, so without this attribute skin cards
        // have no picture.
        _sprites = context.lookup.sprite;
        _backgroundSprites.clear();
        for (std::string_view name : SplitNames(value)) {
            const auto* sprite = FindSprite(context, name, error);
            if (!sprite) return false;
            _backgroundSprites.push_back(sprite);
        }
        // The comma expression stores the message and yields false when the count is not four.
        return _backgroundSprites.size() == 4 || (error = "backgrounds needs four sprites", false);
    }
    if (key == "rewardArt") {
        for (std::string_view entry : SplitNames(value)) {
            // Splits at the first equals sign: Soft=ui:coin gives the kind Soft and the sprite
            // ui:coin. A kind listed twice keeps its last sprite.
            const auto equals = entry.find('=');
            RewardType type{};
            if (equals == std::string_view::npos ||
                !boost::describe::enum_from_string(std::string(entry.substr(0, equals)).c_str(), type)) {
                error = "rewardArt entries are Kind=sheet:name";
                return false;
            }
            const auto* sprite = FindSprite(context, entry.substr(equals + 1), error);
            if (!sprite) return false;
            _artList[type] = sprite;
        }
        return true;
    }
    return false;
}

void LootBoxWindow::Inject(ILootboxService& lootboxes, ISalonContainer& salon, IDevConfig& devConfig,
                           ILootboxProducts& products, ILootboxSlots& slots, const RigDataHolder& rigData,
                           engine::Named<engine::Camera, "mainCam"> mainCamera,
                           engine::Named<engine::Camera, "uiCam"> uiCamera) {
    _lootboxService = &lootboxes;
    _salonContainer = &salon;
    _devConfig = &devConfig;
    _productService = &products;
    _shopWindow = &slots;
    _rigDataHolder = &rigData;
    _mainCam = mainCamera.value;
    _uiCam = uiCamera.value;
}

void LootBoxWindow::OnCreate() {
    if (_lootboxButton) ButtonAction::Set(*_lootboxButton, [this] { PlayOpeningAnimation(); });
    // The designed sizes are saved before SetTitleLook can overwrite them; it restores them for
    // each new box.
    if (_underLineRT) _nativeWidthUnderLine = _underLineRT->SizeDelta().x;
    if (_topText) _nativeTitleFontMaxSize = _topText->Settings().maxSize;
    if (_stars) _starsHome = _stars->AnchoredPosition();
    EventsHolder<OnGetReward>::Subscribe(*this, &LootBoxWindow::OnGetInfluencer);
    // Both events lead to the same check, so a box that arrives during loading stays queued and is
    // tried again when loading ends.
    EventsHolder<OnLootboxAdded>::Subscribe(*this, [this](const OnLootboxAdded&) { CheckLootbox(); });
    EventsHolder<OnLoadingFinished>::Subscribe(*this, [this](const OnLoadingFinished&) { CheckLootbox(); });
    PopupWindow::OnCreate();
    // Set after the popup's own wiring, which would close at once.
    if (_closeButton) ButtonAction::Set(*_closeButton, [this] { OnPressedClose(); });
}

void LootBoxWindow::OnDestroy() {
    EventsHolder<OnGetReward>::Unsubscribe(*this, &LootBoxWindow::OnGetInfluencer);
    // The sequence's callback captures this window, so it must not outlive it.
    _sequence.Kill();
    _coolDownSubscription.Dispose();
    _boxEvents.Dispose();
    PopupWindow::OnDestroy();
}

// While the window is showing, a new box just stays in the queue; Hide picks it up when the
// current one is closed.
void LootBoxWindow::CheckLootbox() {
    if (IsHidden()) TryOpenLootbox();
}

// Returns true only when a box was taken and is now on display. The early exits come before the
// queue is touched, so a refused box is not lost.
bool LootBoxWindow::TryOpenLootbox() {
    if (_devConfig->SkipLootboxes()) return false;
    // While the saved game is read, the influencers' part comes after this one and would overwrite the
    // cards a box grants; the loading's end opens it.
    if (!ProgressSerializer::IsReady().Value()) return false;
    if (!_lootboxService->HasLootboxInQueue()) return false;
    std::vector<RewardConfig> rewards;
    LootBoxType type = LootBoxType::None;
    if (!_lootboxService->TryOpenLootboxFromQueue(rewards, type)) return false;
    OpenLootBox(std::move(rewards), type);
    return true;
}

void LootBoxWindow::OnGetInfluencer(const OnGetReward& grant) {
    // Other grants are ignored here, which keeps cards rolled from a box from being shown a second
    // time.
    if (grant.Sender.Name() != "GenericOffer") return;
    std::vector<RewardConfig> cards;
    for (const auto& reward : grant.Rewards) {
        if (reward.GetRewardType() == RewardType::InfluencerCard) cards.push_back(reward);
    }
    // None stands for no box: the window skips the closed box and goes straight to the cards.
    if (!cards.empty()) OpenLootBox(std::move(cards), LootBoxType::None);
}

void LootBoxWindow::SetTitleLook(bool rewards) {
    if (_underLineRT) {
        auto size = _underLineRT->SizeDelta();
        size.x = rewards ? _underLineWidthOverride : _nativeWidthUnderLine;
        _underLineRT->SetSizeDelta(size);
    }
    if (_topText) {
        auto settings = _topText->Settings();
        settings.maxSize = rewards ? _titleFontMaxSizeOverride : _nativeTitleFontMaxSize;
        _topText->SetSettings(settings);
    }
}

// The UI camera is switched on either way, while the main one runs only when the window is not
// showing. An opening without the matching call from Hide would leave the main camera off.
void LootBoxWindow::SetCameras(bool windowShows) {
    if (_uiCam) _uiCam->SetEnabled(true);
    if (_mainCam) _mainCam->SetEnabled(!windowShows);
}

// Sets up the window for a new set of rewards. It may run while the window is still open with the
// previous box, so everything the last reward view changed is put back first: title look, buy
// block, close button and cards.
void LootBoxWindow::OpenLootBox(std::vector<RewardConfig> rewards, LootBoxType type) {
    _currentLootboxType = type;
    _currentRewards = std::move(rewards);
    SetTitleLook(false);
    if (_rewardTextGO) _rewardTextGO->GetNode().SetActive(false);
    if (_buyButtonBlock) _buyButtonBlock->GetNode().SetActive(false);
    // There is no way to close before the rewards are shown; OnEndAnimation brings the button
    // back.
    if (_closeButton) _closeButton->GetNode().SetActive(false);
    SetCameras(true);
    if (type != LootBoxType::None) {
        const std::string name = NameOf(type);
        if (_topText) {
            _topText->GetNode().SetActive(true);
            _topText->SetText(boost::algorithm::to_upper_copy(Localize("LOOTBOX_TITLE_" + name)));
        }
        if (_botText) {
            _botText->GetNode().SetActive(true);
            _botText->SetText(Localize("LOOTBOX_BOT_TEXT_FIRST"));
        }
        if (_subtitle) {
            // The title key keeps the enum's spelling and the subtitle key is upper case: Rare
            // gives LOOTBOX_TITLE_Rare and LOOTBOX_TITLE_RARE_SUBTITLE. A kind without its own
            // subtitle gets the general one.
            const std::string key = "LOOTBOX_TITLE_" + boost::algorithm::to_upper_copy(name) + "_SUBTITLE";
            _subtitle->SetText(HasLocalization(key) ? Localize(key) : Localize("LOOTBOX_WINDOW_SUBTITLE"));
        }
    }
    // Must come before new cards are taken; otherwise the previous box's cards would stay visible
    // and still count in the check for closing.
    ReturnCards();
    _starsOffset = {0, 0};
    if (_background && _backgroundSprites.size() == 4)
        _background->SetSprite(_backgroundSprites[static_cast<std::size_t>(BackgroundIndex(type))]);
    if (type == LootBoxType::None) {
        if (_lootboxButton) _lootboxButton->GetNode().SetActive(false);
        OnOpenLootBox();
    } else {
        // Without rig data the animation names stay empty, and a tap then leads directly to the
        // rewards.
        const LootBoxRigData* rig = _rigDataHolder->GetLootBoxRigData(type, true);
        _idleAnimationName = rig ? rig->IdleKey : std::string();
        _openAnimationName = rig ? rig->OpenKey : std::string();
        _openIdleAnimationName = rig ? rig->IdleKey : std::string();
        // The data is replaced before the idle animation is set, because the animation has to
        // start on the new skeleton's state.
        SetBoxData(rig && _skeletons ? _skeletons(rig->SkeletonDataAsset) : nullptr);
        if (_skeleton) {
            const float scale = BoxScale(type);
            _skeleton->GetNode().SetLocalScale({scale, scale});
            _skeleton->GetNode().SetActive(true);
            if (auto* state = _skeleton->GetAnimationState(); state && !_idleAnimationName.empty())
                state->SetAnimation(0, _idleAnimationName, true);
        }
        if (_lootboxButton) _lootboxButton->GetNode().SetActive(true);
        _boxTappable = true;
    }
    // When Hide moves on to the next box the window is already the current popup and must not be
    // opened twice.
    if (!IsCurrentPopup()) Open("lootboxWindow");
}

// Swaps the box's skeleton and moves the event subscription along with it. The old subscription is
// dropped first, so the previous box can no longer trigger an opening.
void LootBoxWindow::SetBoxData(std::shared_ptr<const engine::SkeletonData> data) {
    if (!_skeleton) return;
    _boxEvents.Dispose();
    _skeleton->SetData(std::move(data));
    auto* state = _skeleton->GetAnimationState();
    if (!state) return;
    _boxEvents =
        state->EventRaised.Subscribe(*this, [this](engine::TrackEntry&, engine::SkeletonEvent event) {
            // The match ignores case and accepts any name containing the word. An opening
            // animation has to raise such an event; without it the rewards and the close button
            // stay hidden.
            if (boost::algorithm::icontains(event.Name(), "event")) OnOpenLootBox();
        });
}

bool LootBoxWindow::IsBoxShown() const {
    return _boxTappable && _lootboxButton && _lootboxButton->GetNode().ActiveInHierarchy();
}

void LootBoxWindow::PlayOpeningAnimation() {
    if (!IsBoxShown()) return;
    // Cleared at once, so further taps during the animation do nothing until OpenLootBox arms the
    // next box.
    _boxTappable = false;
    auto* state = _skeleton ? _skeleton->GetAnimationState() : nullptr;
    if (!state || _openAnimationName.empty()) {
        // A box without its opening still opens.
        OnOpenLootBox();
        return;
    }
    state->SetAnimation(0, _openAnimationName, false);
    // Queued behind the opening and looped, so the box keeps moving once the opening has played.
    if (!_openIdleAnimationName.empty()) state->AddAnimation(0, _openIdleAnimationName, true, 0);
}

// Covers the change from box to cards with a flash: it grows to scale 40 in half a second, the
// cards are swapped in at its peak, and it shrinks to 0 in another half. Killing the running
// sequence first means a repeated call restarts the flash instead of running two. Without a flash
// image the cards appear immediately.
void LootBoxWindow::OnOpenLootBox() {
    _sequence.Kill();
    if (!_imageForFlash) {
        OnEndAnimation();
        return;
    }
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& flash = _imageForFlash->GetNode();
    flash.SetActive(true);
    _sequence = tweens.NewSequence(*this);
    _sequence.Append(engine::tween::Scale(tweens, flash, {40, 40}, engine::Seconds{0.5}))
        .AppendCallback([this] { OnEndAnimation(); })
        .Append(engine::tween::Scale(tweens, flash, {0, 0}, engine::Seconds{0.5}));
}

void LootBoxWindow::OnEndAnimation() {
    bool hasCard = std::ranges::any_of(_currentRewards, [](const RewardConfig& reward) {
        return reward.GetRewardType() == RewardType::InfluencerCard;
    });
    // Rare has its own sound; Epic shares one with offer cards that include an influencer. Other
    // kinds play nothing here.
    if (_currentLootboxType == LootBoxType::Rare)
        SoundManager::Play(SoundSourceType::UI, "vt_lootbox_opened_rare", true, false);
    else if (_currentLootboxType == LootBoxType::Epic ||
             (_currentLootboxType == LootBoxType::None && hasCard))
        SoundManager::Play(SoundSourceType::UI, "vt_lootbox_opened_epic", true, false);
    if (_rewardTextGO) _rewardTextGO->GetNode().SetActive(true);
    if (_lootboxButton) _lootboxButton->GetNode().SetActive(false);
    if (_botText) _botText->GetNode().SetActive(false);
    if (_topText) _topText->GetNode().SetActive(false);
    SetTitleLook(true);
    if (_subtitle) _subtitle->SetText("");
    // The cards are filled in before the close button appears, because OnPressedClose takes an
    // empty card list as ready to close.
    ShowReward();
    if (_closeButton) _closeButton->GetNode().SetActive(true);
    ShowBuyBlock();
}

// Offers another box of the same kind by borrowing the matching shop slot's handlers. A kind
// without a slot hides the whole block. As in the slot, an owned box comes before the advert, and
// the advert before the price.
void LootBoxWindow::ShowBuyBlock() {
    LootboxShopSlot* slot = _shopWindow->TryToGetLootBoxSlotByType(_currentLootboxType);
    if (_buyButtonBlock) _buyButtonBlock->GetNode().SetActive(slot != nullptr);
    if (!slot) return;
    const bool counted = _lootboxService->HasLootboxInQueue(_currentLootboxType);
    if (_buyButton) {
        // This condition is the exact opposite of the advert button's below, so the two buttons
        // are not shown together.
        _buyButton->GetNode().SetActive(!slot->IsFree() || counted);
        // Bound anew each time, since the slot depends on the kind just opened, and checked when
        // pressed in case the slot is gone.
        ButtonAction::Set(*_buyButton, [ref = engine::Ref<LootboxShopSlot>(slot)] {
            if (ref) ref->TryToGetAvailableLootBox();
        });
    }
    if (_adsButton) _adsButton->SetActive(slot->IsFree() && !counted);
    const std::string open = Localize("LOOTBOX_OPEN_BUTTON");
    if (counted) {
        if (_buyText)
            _buyText->SetMarkup(fmt::format("{}\n<sprite={}> {}/1", open, LootboxIcon(_currentLootboxType),
                                            _lootboxService->GetLootBoxAmountByRarity(_currentLootboxType)));
    } else if (slot->IsFree()) {
        if (_adsButton) {
            _adsButton->Setup(
                [ref = engine::Ref<LootboxShopSlot>(slot)] {
                    if (ref) ref->OnBuy();
                },
                open + "\n", "LootBoxWindow");
            const std::int64_t left = slot->CoolDown().Value();
            _adsButton->SetInteractable(left <= 0);
            if (left > 0) {
                // The remaining time is shown right away, then followed through the slot's
                // property. A cooldown that is already over needs no subscription.
                OnChangeCoolDown(left);
                _coolDownSubscription = slot->CoolDown().Subscribe(
                    *this, [this](const std::int64_t& seconds) { OnChangeCoolDown(seconds); });
            }
        }
    } else if (_buyText) {
        _buyText->SetMarkup(open + "\n" + _productService->GetGemPriceTag(_currentLootboxType));
    }
}

void LootBoxWindow::OnChangeCoolDown(std::int64_t secondsLeft) {
    if (!_adsButton) return;
    if (secondsLeft <= 0) {
        // At zero the countdown is finished: the subscription is dropped and the button returns to
        // its open text. The next cooldown is followed only after ShowBuyBlock runs again.
        _coolDownSubscription.Dispose();
        _adsButton->SetInteractable(true);
        _adsButton->ChangeLocalization(Localize("LOOTBOX_OPEN_BUTTON") + "\n", true);
    } else {
        _adsButton->ChangeLocalization(GetSimpleTimerString(std::chrono::seconds(secondsLeft)), false);
    }
}

const engine::SpriteFrame* LootBoxWindow::ArtOf(RewardType type) const {
    const auto it = _artList.find(type);
    return it == _artList.end() ? nullptr : it->second;
}

// Turns the rewards into cards on two rows. Influencer cards go to the first row and skins to the
// second, with the rest normally in the second too. Scales and gaps are chosen beforehand from
// whether there is an influencer card, how many rewards there are and the screen's shape. For
// example, a card, coins and gems on a narrow screen give a second row at scale 0.7 with a gap of
// 100.
void LootBoxWindow::ShowReward() {
    const auto card =
        std::ranges::find(_currentRewards, RewardType::InfluencerCard, &RewardConfig::GetRewardType);
    const bool hasCard = card != _currentRewards.end();
    // Skins are counted only next to an influencer card, so the last argument of a skin card below
    // is true just when one skin comes with such a card.
    const auto skins =
        hasCard ? std::ranges::count(_currentRewards, RewardType::Skin, &RewardConfig::GetRewardType) : 0;
    const bool quad = TabletAdaptation::IsQuadLike();
    const std::size_t count = _currentRewards.size();
    float secondScale = 1;
    if (hasCard && count <= 3)
        secondScale = quad ? 0.6f : 0.7f;
    else if (hasCard)
        secondScale = !quad ? 0.6f : (TabletAdaptation::IsTablet() ? 0.6f : 0.55f);
    else
        secondScale = quad ? 0.7f : 1.0f;
    if (_secondRow) {
        _secondRow->GetNode().SetLocalScale({secondScale, secondScale});
        _secondRow->gap = hasCard ? 100 : 20;
        _secondRow->MarkDirty();
    }
    if (_verticalGroup) {
        _verticalGroup->gap = hasCard ? (quad ? 360 : 420) : 360;
        _verticalGroup->MarkDirty();
    }
    // Rewards past the card limit are not drawn; this affects only the display, not what was
    // granted.
    for (std::size_t i = 0; i < count && i < kMaxCards; ++i) {
        const RewardConfig& reward = _currentRewards[i];
        LootboxCustomRewardSlot* slot = nullptr;
        switch (reward.GetRewardType()) {
            case RewardType::InfluencerCard: {
                IInfluencer* influencer = _findInfluencer ? _findInfluencer(reward.Data()) : nullptr;
                // An influencer that cannot be found gets no card, and the loop goes on with the
                // next reward.
                if (!influencer || !_firstPool) break;
                slot = _firstPool->Get();
                if (slot) slot->UpdateView(*influencer, kInfluencerCardSize);
                break;
            }
            case RewardType::Skin: {
                if (!_secondPool) break;
                IEquipment* equipment = _salonContainer->GetEquipment(reward.Data());
                const ISkin* skin =
                    equipment ? equipment->Skins().GetSkinById(reward.AdditionalData()) : nullptr;
                const std::string id = reward.Data();
                // The name key is the id up to its first underscore, in upper case: mirror_02
                // gives MIRROR. An id without an underscore is used whole.
                const std::string key = boost::algorithm::to_upper_copy(id.substr(0, id.find('_')));
                slot = _secondPool->Get();
                if (slot)
                    slot->UpdateView(RewardType::Skin, nullptr, Localize(key) + SkinPostfix(reward, skin),
                                     skin && _sprites ? _sprites(skin->Preview()) : nullptr, skins == 1);
                break;
            }
            default: {
                // Exactly three rewards without an influencer card are laid out as one above two,
                // so only the first of them goes to the top row.
                const bool first = count == 3 && !hasCard && i == 0;
                LootboxCustomRewardSlotsPool* pool = first ? _firstPool : _secondPool;
                if (!pool) break;
                slot = pool->Get();
                if (slot) {
                    std::string text = "x" + GetShortNumber(reward.NumData(), 1000);
                    if (const std::string icon = AmountIcon(reward.GetRewardType()); !icon.empty())
                        text += " " + icon;
                    slot->UpdateView(reward.GetRewardType(), nullptr, std::move(text),
                                     ArtOf(reward.GetRewardType()), false);
                }
                break;
            }
        }
        // Only cards really taken from a pool are tracked, as OnPressedClose waits for each
        // tracked card.
        if (slot) _openCustomRewardSlots.Add(slot);
    }
    // Done after the loop because it depends on the pools' final number of active cards; a row
    // without cards is switched off.
    if (_firstRow) _firstRow->GetNode().SetActive(_firstPool && _firstPool->GetActiveChildCount() > 0);
    if (_secondRow) _secondRow->GetNode().SetActive(_secondPool && _secondPool->GetActiveChildCount() > 0);
}

// Closes only when every tracked card reports itself open; until then a press has no effect.
void LootBoxWindow::OnPressedClose() {
    // With no card at all there is nothing to wait for, and the player must not be kept in the window.
    const bool ready = std::ranges::all_of(_openCustomRewardSlots.Items(), [](LootboxCustomRewardSlot* slot) {
        return !slot || slot->OpenInLootbox().Value();
    });
    if (ready) Hide(true);
}

// Leaves the current rewards, either for the next queued box or by closing the window. The reward
// animations have to start first, because opening another box returns these cards to their pools.
void LootBoxWindow::Hide(bool showCurrencyAnimations) {
    if (showCurrencyAnimations) {
        for (LootboxCustomRewardSlot* slot : _openCustomRewardSlots.Items()) {
            if (slot) slot->PlayRewardAnimation();
        }
    }
    // Dropped before the next box opens; otherwise the old slot's countdown would go on writing to
    // the advert button.
    _coolDownSubscription.Dispose();
    // The next box reuses the open window, so the popup is not hidden and the main camera stays
    // off.
    if (_lootboxService->HasLootboxInQueue() && TryOpenLootbox()) return;
    if (IsHidden()) return;
    PopupWindow::Hide();
    for (LootboxCustomRewardSlot* slot : _openCustomRewardSlots.Items()) {
        if (slot) slot->Hide();
    }
    SetCameras(false);
}

void LootBoxWindow::OnHidden() {
    PopupWindow::OnHidden();
    ReturnCards();
}

// The pools and the tracking list are emptied together, so the list does not keep cards that have
// already been given back.
void LootBoxWindow::ReturnCards() {
    if (_firstPool) _firstPool->Clear();
    if (_secondPool) _secondPool->Clear();
    _openCustomRewardSlots.Clear();
}

void LootBoxWindow::OnUpdate() {
    if (IsHidden() || !_stars) return;
    // The step is fixed per call, not per second, so the scrolling speed follows the update rate.
    // One tile takes about 1000 calls sideways and 2000 vertically.
    _starsOffset.x -= 0.001f;
    _starsOffset.y -= 0.0005f;
    // Starting over keeps the offset from growing until such small steps are lost in float
    // rounding.
    if (_starsOffset.x < -10000) _starsOffset = {0, 0};
    // The layer is a tile wider and taller than any screen; sliding it by a tile's fraction scrolls without a
    // seam.
    constexpr float kTile = 512;
    // Subtracting the floor gives a fraction from 0 up to 1 even for negative offsets: -0.25 -
    // (-1) = 0.75, which moves the layer 384 units left of its home.
    const float fx = _starsOffset.x - std::floor(_starsOffset.x);
    const float fy = _starsOffset.y - std::floor(_starsOffset.y);
    _stars->SetAnchoredPosition({_starsHome.x - fx * kTile, _starsHome.y - fy * kTile});
}

}  // namespace veloria
