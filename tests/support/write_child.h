#pragma once

// Writers in child processes that stop at a chosen stage of their write, so that a test can kill
// them, or let a second writer run, at exactly that point, however fast or busy the machine is.

#include "core/common/write_stage.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <utility>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reshaper::testing {

/** A child process running one write; killed when it goes, so that no failed test leaves one. */
struct WriteChild {
    pid_t Pid = -1;
    /** True while it is stopped at its stage; false when it ended before reaching it. */
    bool Stopped = false;

    WriteChild() = default;
    WriteChild(const WriteChild &) = delete;
    WriteChild(WriteChild &&other) noexcept { *this = std::move(other); }
    WriteChild &operator=(WriteChild &&other) noexcept
    {
        Kill();
        Pid = std::exchange(other.Pid, -1);
        Stopped = std::exchange(other.Stopped, false);
        return *this;
    }
    ~WriteChild() { Kill(); }

    /** Lets a stopped child go on; returns its exit status (-1 when it did not exit). */
    int Finish()
    {
        if (Pid <= 0)
            return -1;
        if (Stopped)
            ::kill(Pid, SIGCONT);
        return Wait();
    }

    /** Kills the child wherever it is. */
    void Kill()
    {
        if (Pid <= 0)
            return;
        ::kill(Pid, SIGKILL);
        Wait();
    }

    int Wait()
    {
        int status = 0;
        while (::waitpid(Pid, &status, 0) < 0 && errno == EINTR) {
        }
        Pid = -1;
        Stopped = false;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

/**
 * Starts \a write (which returns the child's exit status) in a child process that stops itself
 * at \a stage (no stop when \a stage is empty); returns once the child has stopped there, or
 * has ended without reaching it.
 */
inline WriteChild StartWriter(const QString &stage, const std::function<int()> &write)
{
    WriteChild child;
    child.Pid = ::fork();
    if (child.Pid == 0) {
        if (stage.isEmpty())
            qunsetenv("RESHAPER_STOP_AT");
        else
            qputenv("RESHAPER_STOP_AT", stage.toLatin1());
        ::_exit(write());
    }
    if (child.Pid < 0 || stage.isEmpty())
        return child;
    int status = 0;
    while (::waitpid(child.Pid, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    if (WIFSTOPPED(status)) {
        child.Stopped = true;
    } else {
        child.Pid = -1;  // it ended before the stage
    }
    return child;
}

/** A child that reads the pipe \a fifo to its end into the file \a copy. */
inline WriteChild ReadPipeInto(const QString &fifo, const QString &copy)
{
    return StartWriter(QString(), [fifo, copy] {
        const int in = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        QFile out(copy);
        if (in < 0 || !out.open(QIODevice::WriteOnly))
            return 1;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(in, buffer, sizeof buffer)) > 0)
            out.write(buffer, n);
        return 0;
    });
}

/**
 * Makes the rename of the next write of \a path fail, as a folder that appears in its place
 * would: the commit fails at its very last step. Ends when the object goes.
 */
class FailingRename {
public:
    explicit FailingRename(const QString &path)
    {
        Target() = QFileInfo(path).canonicalFilePath();
        SetWriteStageHook(&PutAFolderInTheWay);
    }
    ~FailingRename() { SetWriteStageHook(nullptr); }

private:
    static QString &Target()
    {
        static QString target;
        return target;
    }
    static void PutAFolderInTheWay(WriteStage stage, const QString &path)
    {
        if (stage != WriteStage::BeforeRename || QFileInfo(path).canonicalFilePath() != Target())
            return;
        QFile::remove(path);
        QDir().mkpath(path + QStringLiteral("/inside"));
    }
};

/** The files in \a folder, hidden ones included. */
inline QStringList FilesIn(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

/** Sets the modification time of \a path \a seconds back. */
inline bool Age(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                            QFileDevice::FileModificationTime);
}

}  // namespace reshaper::testing
