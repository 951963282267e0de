#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsStatus { Unknown, Required, NotRequired };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// Ends every consent request: no error, or what went wrong.
using ConsentDone = std::function<void(const std::optional<ConsentError>&)>;

/// The advertising consent platform: asks the player once whether adverts may be personalised, keeps the
/// answer, and can show the choice again from the settings.
class IConsent {
public:
    virtual ~IConsent() = default;
    /// Finds out whether the player still has to be asked.
    virtual void UpdateInfo(ConsentDone done) = 0;
    /// Asks the player when no choice is stored yet; otherwise ends at once.
    virtual void LoadAndShowFormIfRequired(ConsentDone done) = 0;
    /// Shows the form again with the stored choice, so that the player can change it.
    virtual void ShowPrivacyOptionsForm(ConsentDone done) = 0;
    [[nodiscard]] virtual ConsentStatus Status() const = 0;
    [[nodiscard]] virtual bool CanRequestAds() const = 0;
    [[nodiscard]] virtual PrivacyOptionsStatus PrivacyOptions() const = 0;
    /// The stored choice; none until the player has answered.
    [[nodiscard]] virtual std::optional<bool> PersonalisedAds() const = 0;
    /// Forgets the stored choice, so that the player is asked again.
    virtual void Reset() = 0;
};

/// The view of the consent form. It blocks the game's input while open and says plainly that adverts are
/// simulated.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    /// `current` is the stored choice, if any. The view calls `answer` once: the player's choice of
    /// personalised adverts, or none when the form was closed without one.
    virtual void Open(std::optional<bool> current,
                      std::function<void(std::optional<bool> personalised)> answer) = 0;
    /// Takes the form away without an answer, when the request ran out of time.
    virtual void Close() = 0;
};

}  // namespace platform
