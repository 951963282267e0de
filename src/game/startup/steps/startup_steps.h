#pragma once

#include "engine/tasks/task.h"
#include "game/startup/steps/responsibility_base.h"

#include <cstdint>

namespace veloria {

// The seven steps of the start-up chain, in their order. Asynchronous steps return from `Handle` at once and
// report in a later frame; their work is owned by the step, so a step that is dropped stops.

/// The installed version must not be older than the store's.
class CheckOnUpdatesResponsibility final : public ResponsibilityBase {
public:
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "CheckOnUpdatesResponsibility"; }

private:
    [[nodiscard]] std::string_view AnalyticsName() const override { return "updates_resp"; }
    engine::Task<> Run();
    void FailUnreachable(bool withAnalytics);
};

/// Records when this start-up began.
class PullTimeResponsibility final : public ResponsibilityBase {
public:
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "PullTimeResponsibility"; }
    /// Unix milliseconds of the device clock when the step ran; 0 before.
    [[nodiscard]] std::int64_t Time() const { return _time; }

private:
    std::int64_t _time = 0;
};

/// Uploads the local copy when the cloud lacks what it holds, and never over newer or prioritized progress.
class PushLocalSavesResponsibility final : public ResponsibilityBase {
public:
    static constexpr int kRetries = 10;
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "PushLocalSavesResponsibility"; }

private:
    [[nodiscard]] std::string_view AnalyticsName() const override { return "pull_saves_resp"; }
    engine::Task<> Run();
    void Fail();
    int _retries = kRetries;
};

/// Asks the backend to bring the cloud save up to this version.
class MigrateSaveResponsibility final : public ResponsibilityBase {
public:
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "MigrateSaveResponsibility"; }

private:
    [[nodiscard]] std::string_view AnalyticsName() const override { return "migrate_resp"; }
    engine::Task<> Run();
    void Fail();
};

/// Fetches and activates the remote configuration.
class PullRemoteConfigResponsibility final : public ResponsibilityBase {
public:
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "PullRemoteConfigResponsibility"; }

private:
    [[nodiscard]] std::string_view AnalyticsName() const override { return "remote_config_resp"; }
    engine::Task<> Run();
};

/// Reserved for rewards granted at start-up; passes.
class PullRewardsResponsibility final : public ResponsibilityBase {
public:
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "PullRewardsResponsibility"; }
};

/// Loads the save the game starts from.
class PullSaveResponsibility final : public ResponsibilityBase {
public:
    using ResponsibilityBase::ResponsibilityBase;
    void Handle() override;
    [[nodiscard]] std::string_view Name() const override { return "PullSaveResponsibility"; }

private:
    [[nodiscard]] std::string_view AnalyticsName() const override { return "pull_saves_resp"; }
    engine::Task<> Run();
};

}  // namespace veloria
