#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// State that lives for the whole process (event bus listener lists, registries of windows) is held in
/// `Global<T>`, never in a bare static: the application resets them all when it is destroyed, so a restart,
/// or the next test, is a new application in the same process.
class ProcessState {
public:
    /// Destroys every Global's value; the next access makes a fresh one.
    static void ResetAll();
    static void OnReset(std::function<void()> reset);

private:
    static std::vector<std::function<void()>>& Resets();
};

template <class T>
class Global {
public:
    /// The value, made on first use after start or the last reset.
    static T& Get() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            if (!Registered()) {
                Registered() = true;
                ProcessState::OnReset([] { Slot().reset(); });
            }
        }
        return *slot;
    }
    [[nodiscard]] static bool Exists() { return Slot() != nullptr; }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static bool& Registered() {
        static bool registered = false;
        return registered;
    }
};

}  // namespace engine
