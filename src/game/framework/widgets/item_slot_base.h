#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/framework/pools/generic_pool.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class ParticleSystem;
class RectTransform;
struct BuildContext;
}  // namespace engine

namespace veloria {

class LongPressButton;

/// The base of every row of the scrollable upgrade and task lists: logo, texts, a level slider drawn in
/// blocks of a hundred levels, a badge, and two hold-to-buy buttons (coins and gems) wired to press hooks.
class ItemSlotBase : public engine::Component {
public:
    static constexpr int kLvlInterval = 100;
    static constexpr float kSlotPurchasedHeight = 470;
    static constexpr float kSlotNotPurchasedHeight = 360;
    /// Levels from which a held purchase no longer starts the looping click.
    static constexpr int kLoopingSoundLevelLimit = 1000;
    static constexpr float kPitchStep = 0.001f;
    static constexpr float kMaxPitch = 2;

    /// A sound the row asks for: its key, whether it restarts if playing, and whether it loops.
    struct SoundCue {
        std::string key;
        bool restart = false;
        bool loop = false;
        bool longTapSource = false;
    };

    [[nodiscard]] const char* TypeName() const override { return "ItemSlotBase"; }

    /// Where the row's sound requests go (the sound manager); none: the row is silent.
    /// The burst replayed when the slider is set (particle effects are not scene components).
    void SetParticles(engine::ParticleSystem* particles) { _particleSystem = particles; }
    void SetSoundSink(std::function<void(const SoundCue&)> sink) { _soundSink = std::move(sink); }

    virtual void ChangeIndicatorVisibility(bool isVisible);
    void ChangeCulling(bool isCulling);
    /// Called by subclasses at every purchase step of a hold with the new level.
    void PlaySound(int level);
    void StopSound();
    void SetSliderValue(int currentLvl);
    /// Height for a row not bought yet (`isBlocked`) or bought; the width stays.
    virtual void AdjustSlotSize(bool isBlocked);

    [[nodiscard]] engine::RectTransform* RT() const { return _rt; }
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] bool NotificationEnabled() const;
    [[nodiscard]] engine::RectTransform* SoftButtonRT() const;
    [[nodiscard]] bool IsCulled() const;
    [[nodiscard]] bool IsPlayingSound() const { return _isPlayingSound; }
    [[nodiscard]] float LongTapPitch() const { return _longTapPitch; }
    [[nodiscard]] LongPressButton* SoftButton() const { return _purchaseBySoftButton; }
    [[nodiscard]] LongPressButton* HardButton() const { return _purchaseByHardButton; }

    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    virtual void OnStartPressing(bool isHard) {}
    virtual void OnEndPressing(bool isHard) {}
    virtual void Refresh() {}
    virtual void OnEndScaleSlot() {}

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Image* _logo = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _progressText = nullptr;
    float _duration = 0.3f;

private:
    void WireButton(LongPressButton* button, bool isHard);
    void ResolveCulling();
    void Play(const SoundCue& cue);

    std::vector<std::string> _graphicNames;
    std::vector<engine::Component*> _graphicToCull;
    bool _culledResolved = false;
    engine::RectTransform* _rt = nullptr;
    bool _hasIndicator = false;
    engine::Node* _indicator = nullptr;
    engine::RectTransform* _indicatorRect = nullptr;
    std::string _pressSoundName = "vt_click1";
    std::string _edgeNumSound = "vt_overflow";
    engine::Label* _lvlText = nullptr;
    engine::Image* _slider = nullptr;  ///< a filled bar: the row's level is shown, never dragged
    engine::Label* _maxLvlText = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    LongPressButton* _purchaseBySoftButton = nullptr;
    LongPressButton* _purchaseByHardButton = nullptr;
    std::vector<engine::Subscription> _stopSubscriptions;
    bool _isPlayingSound = false;
    float _longTapPitch = 1;
    bool _wired = false;
    std::function<void(const SoundCue&)> _soundSink;
    BOOST_DESCRIBE_CLASS(ItemSlotBase, (), (), (),
                         (_logo, _title, _description, _progressText, _duration, _rt, _hasIndicator,
                          _indicatorRect, _pressSoundName, _edgeNumSound, _lvlText, _slider, _maxLvlText,
                          _purchaseBySoftButton, _purchaseByHardButton))
};

/// Pooled list rows: handed out shown, taken back hidden.
class ItemSlotPool : public GenericPool<ItemSlotBase> {
public:
    [[nodiscard]] const char* TypeName() const override { return "ItemSlotPool"; }

protected:
    void OnGet(ItemSlotBase& slot) override { slot.GetNode().SetActive(true); }
    void OnPool(ItemSlotBase& slot) override { slot.GetNode().SetActive(false); }
};

}  // namespace veloria
