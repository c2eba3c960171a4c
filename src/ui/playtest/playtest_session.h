#pragma once

#include "core/common/outcome.h"
#include "core/playtest/emulator_command.h"

#include <QObject>
#include <QTemporaryDir>

namespace reshaper {

/**
 * The play-test copies of one run of the editor: each goes into a temporary folder of its own
 * and stays there while an emulator may still read it; the folder goes with this object, when the
 * editor quits.
 */
class PlaytestSession : public QObject {
    Q_OBJECT
public:
    explicit PlaytestSession(QObject *parent = nullptr);

    /** Where the emulator's name is looked up; this system's PATH and games folders at first. */
    const ProgramSearch &Search() const { return m_search; }
    void SetSearch(const ProgramSearch &search) { m_search = search; }

    /** The temporary folder; empty when none could be made. */
    QString Folder() const;

    /**
     * Writes \a bytes as a new copy named after \a romPath ("game-playtest-1.nes") and gives its
     * absolute path in \a path.
     */
    Outcome WriteCopy(const QString &romPath, const QByteArray &bytes, QString &path);

    /**
     * Starts \a command with \a path as its last argument and returns at once; the emulator runs
     * on its own. No shell sees the command. A program that cannot be started gives the reason.
     */
    static Outcome Launch(const EmulatorCommand &command, const QString &path);

private:
    QTemporaryDir m_dir;
    ProgramSearch m_search = SystemProgramSearch();
    int m_copies = 0;
};

}  // namespace reshaper
