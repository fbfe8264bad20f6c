#pragma once

#include <host/system/ZYBExport.h>

#include <map>
#include <string>

/// A capture or a replay of user actions. It is the main record while it lives.
class ZYB_EXPORT ZYBRecord
{
public:
    enum class Mode { Capture, Replay };
    using Levels = std::map<std::string, int>;

    /// `levels` says, per feature, which version of its behaviour the recording expects.
    explicit ZYBRecord(Mode mode, Levels levels = {});
    ZYBRecord(ZYBRecord const&) = delete;
    ZYBRecord& operator=(ZYBRecord const&) = delete;
    ~ZYBRecord();

    /// Null unless something is captured or replayed.
    static ZYBRecord* GetMain();

    int IsReplay() const { return _mode == Mode::Replay; }
    int IsCapture() const { return _mode == Mode::Capture; }
    /// Fails, and leaves `level` alone, when the recording does not know the feature.
    long GetSoftwareRecordLevel(char const* feature, int& level) const;

private:
    Mode _mode;
    Levels _levels;
};
