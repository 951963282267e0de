#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/salon/camera/constructables_camera_positions.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace engine {
class Button;
class Camera;
class Label;
class Node;
}  // namespace engine

namespace veloria {

/// The designers' tool for camera positions: it names the item under the screen's centre, shows the
/// camera's zoom, steps it, and records where the camera stands for building or for the information window.
/// Its canvas starts hidden; a developer's button opens it. While it is open, taps in the salon select
/// nothing.
class ConstructablesCameraPositionsEditorPopup : public engine::Component, public engine::Updatable {
public:
    static constexpr float kZoomStep = 0.2f;

    [[nodiscard]] const char* TypeName() const override { return "ConstructablesCameraPositionsEditorPopup"; }
    /// True while any editor is open.
    [[nodiscard]] static bool IsOpened();

    void Open();
    void Close();
    void SaveConstruction() { Save(CameraPositionType::Construction); }
    void SaveInfo() { Save(CameraPositionType::Info); }
    void ResetInfo();
    void Save();
    void Load();
    void CopyToClipboard();
    void ZoomIn() { Zoom(-kZoomStep); }
    void ZoomOut() { Zoom(kZoomStep); }
    [[nodiscard]] const std::string& DetectedId() const { return _equipmentId.Value(); }

    /// The camera size a step of `delta` gives: whole steps only, halves to the even step.
    [[nodiscard]] static float SteppedZoom(float size, float delta);

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Save(CameraPositionType type);
    void Zoom(float delta);
    void Detect(engine::Vec2 centre);
    [[nodiscard]] engine::Camera* MainCamera() const;
    [[nodiscard]] IConstructablesCameraPositions& Positions();

    engine::Label* _zoom = nullptr;
    engine::Label* _equipmentIdLabel = nullptr;
    engine::Button* _zoomInButton = nullptr;
    engine::Button* _zoomOutButton = nullptr;
    engine::Button* _saveConstructionButton = nullptr;
    engine::Button* _saveInfoButton = nullptr;
    engine::Button* _resetButton = nullptr;
    engine::Button* _copyButton = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Property<std::string> _equipmentId{std::string()};
    engine::Ref<engine::Node> _detectedView;
    std::unique_ptr<ConstructablesCameraPositions> _ownPositions;
    bool _open = false;
    BOOST_DESCRIBE_CLASS(ConstructablesCameraPositionsEditorPopup, (), (), (),
                         (_zoom, _equipmentIdLabel, _zoomInButton, _zoomOutButton, _saveConstructionButton,
                          _saveInfoButton, _resetButton, _copyButton, _closeButton))
};

/// Opens the camera positions editor of the scene: a developer's button.
class OpenCameraPositionsEditor : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "OpenCameraPositionsEditor"; }

protected:
    void OnCreate() override;
};

}  // namespace veloria
