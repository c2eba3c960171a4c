/*
 * Names the write stages and lets tests pause a writer at one: each ReachWriteStage call first
 * runs the process-wide hook, then compares RESHAPER_STOP_AT with the stage's name and stops the
 * process on a match.
 */
#include "core/common/write_stage.h"

#include <QByteArray>

#include <csignal>

namespace reshaper {

namespace {

// The one piece of process-wide state: a test's hook, set before any write starts.
WriteStageHook g_hook = nullptr;

}  // namespace

QString WriteStageName(WriteStage stage)
{
    switch (stage) {
    case WriteStage::LockWritten: return QStringLiteral("lock-written");
    case WriteStage::Locked: return QStringLiteral("locked");
    case WriteStage::RestorePointWritten: return QStringLiteral("restore-point-written");
    case WriteStage::TemporaryWritten: return QStringLiteral("temporary-written");
    case WriteStage::BeforeRename: return QStringLiteral("before-rename");
    case WriteStage::Renamed: return QStringLiteral("renamed");
    }
    // Only a value outside the enumerators gets here; its empty name never matches, since an empty
    // RESHAPER_STOP_AT is skipped.
    return {};
}

void SetWriteStageHook(WriteStageHook hook)
{
    g_hook = hook;
}

void ReachWriteStage(WriteStage stage, const QString &path)
{
    if (g_hook)
        g_hook(stage, path);
    const QByteArray stopAt = qgetenv("RESHAPER_STOP_AT");
    if (!stopAt.isEmpty() && QString::fromLatin1(stopAt) == WriteStageName(stage))
        std::raise(SIGSTOP);
}

}  // namespace reshaper
