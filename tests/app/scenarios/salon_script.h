#pragma once

// The script of a new player's first minutes, which the boosts' scenarios start from: the consent form and
// the privacy note, then the hall with its reception, manicure table and cash register bought and confirmed
// by taps in the world.
#include <string>
#include <string_view>

namespace scenario {

/// The advertising consent form of a new player's first start, answered by a tap: general adverts.
inline constexpr std::string_view kAnswerConsent = "until GeneralAds 10\nwait 0.5\ntap GeneralAds\n";

/// A new player's first screens, answered by taps: the consent form, then the privacy note.
inline const std::string kOpening =
    std::string(kAnswerConsent) + "until \"Accept\" 10\nwait 0.5\ntap \"Accept\"\n";

/// Brings a marker's part on screen and taps it, as a finger would.
inline std::string TapMarker(const std::string& marker, const std::string& part) {
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.2\n";
}

/// The hall, its reception, manicure table and cash register, from a salon that has none of them.
inline std::string FirstFurnitureScript() {
    static constexpr const char* kFirstFurniture[] = {"Marker_MainArea_0", "Marker_MainArea_2",
                                                      "Marker_MainArea_1"};
    std::string script = "until Marker_MainArea/Box/Sticker 20\nwait 3\n" +
                         TapMarker("Marker_MainArea", "Sticker") + TapMarker("Marker_MainArea", "BuyBubble") +
                         TapMarker("Marker_MainArea", "CompleteMarker") + "wait 3\n";
    for (const char* slot : kFirstFurniture)
        script += TapMarker(slot, "Sticker") + TapMarker(slot, "BuyBubble");
    script += "wait 12\n";
    for (const char* slot : kFirstFurniture) script += TapMarker(slot, "CompleteMarker");
    return script;
}

inline std::string FirstSalonScript() { return std::string(kOpening) + FirstFurnitureScript(); }

}  // namespace scenario
