#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IPreferences;
}  // namespace platform

namespace veloria {

/// What a camera position is for: building an item or area, or looking at it in its information window.
enum class CameraPositionType : std::int32_t { None = 0, Construction = 1, Info = 2 };

/// A camera offset in world units; z is kept for the stored form and is always 0 when recorded.
struct CameraOffset {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const CameraOffset&, const CameraOffset&) = default;
};
BOOST_DESCRIBE_STRUCT(CameraOffset, (), (x, y, z))

/// Where the camera stands, and how far it zooms, for one constructable and purpose. The field names are
/// the stored form's keys.
struct CameraPosition {
    std::string _constructableId;
    std::int32_t _type = 0;
    CameraOffset _offset;
    float _cameraZoom = 0;

    [[nodiscard]] const std::string& ConstructableId() const { return _constructableId; }
    [[nodiscard]] CameraPositionType Type() const { return static_cast<CameraPositionType>(_type); }
    [[nodiscard]] const CameraOffset& Offset() const { return _offset; }
    [[nodiscard]] float CameraZoom() const { return _cameraZoom; }
};
BOOST_DESCRIBE_STRUCT(CameraPosition, (), (_constructableId, _type, _offset, _cameraZoom))

/// Camera positions per constructable id and purpose, tuned by designers in the running game.
class IConstructablesCameraPositions {
public:
    virtual ~IConstructablesCameraPositions() = default;
    /// The first entry for that id and purpose, or null.
    [[nodiscard]] virtual const CameraPosition* Get(std::string_view constructableId,
                                                    CameraPositionType type) = 0;
    /// Replaces the entries for that id and purpose with one, and stores the list on the device.
    virtual void Set(std::string_view constructableId, CameraPositionType type, CameraOffset offset,
                     float zoom) = 0;
    /// Forgets both purposes of that id until the list is next stored or read.
    virtual void ResetPositions(std::string_view constructableId) = 0;
    virtual void CopyToClipboard() = 0;
    virtual void LoadFromClipboard() = 0;
    virtual void SaveToPreferences() = 0;
    virtual void LoadFromPreferences() = 0;
};

/// The design's camera positions, overridden by the list a designer stored on the device. A stored text that
/// cannot be read is reported and the list in use is kept whole.
class ConstructablesCameraPositions final : public IConstructablesCameraPositions {
public:
    static constexpr std::string_view kPrefsKey = "ConstructablesCameraPositions";

    /// The system clipboard, as the device offers it.
    struct Clipboard {
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    ConstructablesCameraPositions(std::vector<CameraPosition> design, platform::IPreferences* preferences,
                                  Clipboard clipboard = {})
        : _positions(std::move(design)), _preferences(preferences), _clipboard(std::move(clipboard)) {}

    [[nodiscard]] const CameraPosition* Get(std::string_view constructableId,
                                            CameraPositionType type) override;
    void Set(std::string_view constructableId, CameraPositionType type, CameraOffset offset,
             float zoom) override;
    void ResetPositions(std::string_view constructableId) override;
    void CopyToClipboard() override;
    void LoadFromClipboard() override;
    void SaveToPreferences() override;
    void LoadFromPreferences() override;

    [[nodiscard]] const std::vector<CameraPosition>& Positions() const { return _positions; }
    /// Reads a stored list; empty text changes nothing. False, with the list untouched, when it is malformed.
    bool LoadFromJson(std::string_view json, std::string_view source);
    [[nodiscard]] std::string ToJson(bool indented) const;

private:
    std::vector<CameraPosition> _positions;
    platform::IPreferences* _preferences = nullptr;
    Clipboard _clipboard;
    bool _triedToLoadFromPrefs = false;
};

}  // namespace veloria
