/*
 * Answers the game's device calls on a desktop through SDL and POSIX, and simulates push messages.
 * Text that leaves the game is checked first: a link must pass IsOpenableLink before the
 * configured opener gets it, and a shared file's name must pass IsPlainFileName before it is
 * joined to the folder. Shared text then goes to the file writer, whose result is turned into a
 * ShareResult. Answers that need no disk work are queued in _calls with an empty delay instead of
 * being called from inside the request.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "backend/secrets.h"
#include "engine/core/log.h"
#include "platform/file_writer.h"

namespace platform {
namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

bool OpenWithSystem(const std::string& url) {
    // SDL starts the desktop's opener directly with the address as one argument; no shell is involved.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

// Takes the zone name from the target of the symlink: "/usr/share/zoneinfo/Europe/Berlin" has
// "zoneinfo/" at 11, so the name starts at 11 + 9 = 20 and is "Europe/Berlin". A plain file
// instead of a link, or a target elsewhere, gives an empty string.
std::string ZoneFromLocaltime() {
    std::error_code error;
    auto target = std::filesystem::read_symlink("/etc/localtime", error).string();
    auto at = target.find("zoneinfo/");
    if (!error && at != std::string::npos) return target.substr(at + 9);
    return {};
}

}  // namespace

DesktopDevice::DesktopDevice(engine::Dispatcher& dispatcher, FileWriter& writer, Options options)
    : _writer(writer), _options(std::move(options)), _calls(dispatcher) {
    // OpenLink calls this without testing it, so it must hold a function from here on.
    if (!_options.openLink) _options.openLink = OpenWithSystem;
}

void DesktopDevice::SetClipboard(const std::string& text) {
    // Kept even when SDL takes the text too, so Clipboard still has it if it is asked while video
    // is not running.
    _localClipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        engine::log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

std::string DesktopDevice::Clipboard() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return _localClipboard;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // The text belongs to the caller and must go back through SDL's own free, after it has been
    // copied.
    SDL_free(text);
    return result;
}

bool DesktopDevice::IsOpenableLink(const std::string& url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "mailto:"))
        return false;
    // The bytes are read as unsigned: as signed values the UTF-8 bytes from 0x80 up would be
    // negative, count as below a space and be refused.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

bool DesktopDevice::OpenLink(const std::string& url) {
    if (!IsOpenableLink(url)) {
        engine::log::Warning("Not opening a link that is not a web or mail address");
        return false;
    }
    return _options.openLink(url);
}

std::string DesktopDevice::Language() const {
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so an empty list is caught here
        // and falls through to "en".
        if (locales[0].language) language = locales[0].language;
        SDL_free(locales);
    }
    for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language.empty() ? "en" : language;
}

TimeZone DesktopDevice::GetTimeZone() const {
    TimeZone zone;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes daylight saving time in force now: 19800
    // gives 330, and -12600 gives -210.
    zone.utcOffsetMinutes = local.tm_gmtoff / 60;
    const char* tz = std::getenv("TZ");
    // TZ wins over the system's link, as it does for localtime_r. A leading colon is dropped, so
    // ":Europe/Berlin" gives "Europe/Berlin"; a lone ":" leaves the name empty and the next source
    // is tried.
    if (tz && *tz) zone.name = *tz == ':' ? tz + 1 : tz;
    if (zone.name.empty()) zone.name = ZoneFromLocaltime();
    if (zone.name.empty()) zone.name = "UTC";
    return zone;
}

std::string DesktopDevice::DeviceName() const {
    // The zeroed buffer is one byte longer than the size passed on, so the name ends in a null
    // even if it was cut.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "desktop";
    return name;
}

std::string DesktopDevice::DeviceModel() const {
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.machine;
}

void DesktopDevice::RequestRestart() {
    engine::log::Info("Restart requested");
    _restart = true;
}

bool DesktopDevice::IsPlainFileName(const std::string& name) {
    // Refusing a leading dot also keeps hidden files out. A name of 128 bytes still passes, one of
    // 129 does not.
    if (name.empty() || name.size() > 128 || name == "." || name == ".." || name.front() == '.') return false;
    for (unsigned char c : name) {
        // Neither slash nor backslash is in this set, so a name cannot point into another folder:
        // "save-1.json" passes, "a/b" does not.
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

void DesktopDevice::Share(const std::string& fileName, std::string text,
                          std::function<void(const ShareResult&)> done) {
    auto folder = _options.dataFolder / "shared";
    if (!IsPlainFileName(fileName)) {
        ShareResult refused{{FileStatus::Failed, "not a plain file name: " + fileName}, {}};
        // The refusal is queued, so the caller gets no callback before Share has returned, just as
        // with a real write.
        _calls.After({}, [done = std::move(done), refused] { done(refused); });
        return;
    }
    std::error_code error;
    // With the error argument a failure does not throw; what `done` hears is decided by the write
    // that follows.
    std::filesystem::create_directories(folder, error);
    auto file = folder / fileName;
    _writer.Write(file, std::move(text), [file, done = std::move(done)](const FileResult& written) {
        if (written.Ok()) engine::log::Info("Shared file written to {}", file.string());
        // The path is filled in only on success, so a receiver cannot mistake a failed write for a
        // file.
        done({written, written.Ok() ? file : std::filesystem::path()});
    });
}

void DesktopDevice::Vibrate(std::chrono::milliseconds duration) {
    engine::log::Debug("Vibration for {} ms (not on this device)", duration.count());
}

void DesktopDevice::RequestReview(std::function<void()> done) {
    engine::log::Info("Review requested (not on this device)");
    if (done) _calls.After({}, std::move(done));
}

void DesktopDevice::RequestNotificationPermission(std::function<void(bool granted)> done) {
    engine::log::Info("Notification permission requested (not on this device; answered as granted)");
    if (done) _calls.After({}, [done = std::move(done)] { done(true); });
}

void DesktopPushMessaging::SetListener(std::function<void(const std::string&)> token,
                                       std::function<void(const std::string&, const std::string&)> message) {
    _token = std::move(token);
    _message = std::move(message);
}

void DesktopPushMessaging::Start() {
    // The token is a secret of the device: its value is never logged.
    engine::log::Info("Push messaging registered (simulated)");
    // The token is made when Start is called, and each further call makes a new one. The listener
    // is looked up only when the queued call runs, so one set after Start but before that still
    // gets the token.
    _calls.After({}, [this, token = backend::NewSecret(32)] {
        if (_token) _token(token);
    });
}

void DesktopPushMessaging::Deliver(const std::string& sender, const std::string& body) {
    // Sender and body are copied, since the caller's strings may be gone when the call runs.
    _calls.After({}, [this, sender, body] {
        if (_message) _message(sender, body);
    });
}

}  // namespace platform
