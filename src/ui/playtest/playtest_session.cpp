/*
 * Keeps one editor run's play-test copies in a temporary folder and starts emulators on them. The
 * caller writes a copy with WriteCopy and passes the path it gets back to Launch. Copies are
 * numbered from one upward, so an emulator still reading an earlier copy keeps its file.
 */
#include "ui/playtest/playtest_session.h"

#include "core/common/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace reshaper {

PlaytestSession::PlaytestSession(QObject *parent)
    : QObject(parent), m_dir(QDir::tempPath() + QStringLiteral("/reshaper-playtest-XXXXXX"))
{
}

QString PlaytestSession::Folder() const
{
    return m_dir.isValid() ? m_dir.path() : QString();
}

Outcome PlaytestSession::WriteCopy(const QString &romPath, const QByteArray &bytes, QString &path)
{
    if (!m_dir.isValid())
        return Outcome::Failure(tr("No temporary folder for the play-test copy could be made: %1")
                                    .arg(m_dir.errorString()));
    const QFileInfo rom(romPath);
    const QString suffix = rom.suffix().isEmpty() ? QStringLiteral("nes") : rom.suffix();
    // A copy of its own each time: an emulator may still be running the last one.
    const QString name =
        QStringLiteral("%1-playtest-%2.%3").arg(rom.completeBaseName()).arg(++m_copies).arg(suffix);
    // completeBaseName keeps inner dots, so "my.game.nes" gives "my.game-playtest-1.nes" on the
    // first call.
    const QString target = QDir(m_dir.path()).absoluteFilePath(name);
    if (Outcome written = WriteFileAtomically(target, bytes); !written)
        return written;
    path = target;
    return Outcome::Success();
}

Outcome PlaytestSession::Launch(const EmulatorCommand &command, const QString &path)
{
    QProcess process;
    process.setProgram(command.Program);
    process.setArguments(command.Arguments + QStringList{path});
    process.setStandardInputFile(QProcess::nullDevice());
    // startDetached lets the emulator outlive this local QProcess, and its input is the null
    // device, so it never waits on the editor.
    if (!process.startDetached())
        return Outcome::Failure(
            tr("The emulator \"%1\" could not be started (%2).")
                .arg(QDir::toNativeSeparators(command.Program), process.errorString()));
    return Outcome::Success();
}

}  // namespace reshaper
