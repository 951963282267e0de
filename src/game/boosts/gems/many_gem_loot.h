#pragma once

#include "engine/tween/tween.h"
#include "game/boosts/gems/i_local_popup.h"
#include "game/boosts/gems/loot.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace veloria {

class AdsButton;
struct OnCloseLocalPopup;
struct OnOpenLocalPopup;

/// A bunch of gems on the floor: a tap opens a small popup that gives ten gems for a rewarded advert, once.
class ManyGemLoot final : public Loot, public ILocalPopup, public engine::Updatable {
public:
    static constexpr std::int32_t ADS_REWARD = 10;

    /// The popup's scale for a camera's orthographic size: 3 up close, 5 far out, growing between.
    [[nodiscard]] static float PopupScale(float orthographicSize);
    /// Keeps the popup readable as the camera zooms.
    void ChangeScale(float orthographicSize);
    void OnUpdate() override;

    [[nodiscard]] const char* TypeName() const override { return "ManyGemLoot"; }
    void Show() override;
    void OpenPopup();
    void Hide() override;
    /// The advert's success.
    void Collect(std::int32_t gems);
    [[nodiscard]] bool PopupHidden() const { return _popupHidden; }
    [[nodiscard]] bool Collected() const { return _collected; }

protected:
    void OnDestroy() override;

private:
    void Bind();
    void OnOtherPopupOpened(const OnOpenLocalPopup& opened);
    void OnClosePopups(const OnCloseLocalPopup&) { Hide(); }

    bool _popupHidden = true;
    bool _collected = false;
    bool _bound = false;
    float _cameraSize = 0;
    engine::Sequence _idle;

    engine::Button* _openBtn = nullptr;
    engine::Image* _bunch = nullptr;
    engine::Image* _popup = nullptr;
    engine::Label* _coinsAmount = nullptr;
    AdsButton* _adsButton = nullptr;
    BOOST_DESCRIBE_CLASS(ManyGemLoot, (Loot), (), (), (_openBtn, _bunch, _popup, _coinsAmount, _adsButton))
};

}  // namespace veloria
