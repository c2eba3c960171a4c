// libFuzzer target for the emulator setting: any text is split into a program and its
// arguments without trouble, and a command that is accepted never has an empty program or an
// empty argument. Words written back with quotes where they hold blanks split into the same
// words again (words without double quotes: a quote inside a word has no spelling that
// survives every position, so the round trip is asked only of words without one).
//
//   [0]     bit 0: the program finder finds nothing; bit 1: round trip (else the rest is the
//           setting as typed); bit 2: keep slashes in the setting (a program with a folder is
//           only looked at on disk, never run)
//   rest    UTF-8 text; for the round trip, words separated by 0x00 bytes

#include "core/playtest/emulator_command.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdlib>

using namespace reshaper;

namespace {

const QString kFoundFolder = QStringLiteral("/found/");

QString Quoted(const QString &word)
{
    for (const QChar c : word)
        if (c.isSpace())
            return QLatin1Char('"') + word + QLatin1Char('"');
    return word;
}

void CheckCommand(const EmulatorCommand &command)
{
    if (command.Program.isEmpty())
        std::abort();
    for (const QString &argument : command.Arguments)
        if (argument.isEmpty())
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool findsNothing = data[0] & 1;
    const bool roundTrip = data[0] & 2;
    const bool keepSlashes = data[0] & 4;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // A finder that never touches the file system: a name without a folder is found in one
    // fixed folder, or nowhere.
    const ProgramFinder find = [findsNothing](const QString &name) {
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            std::abort();  // only bare names are looked up
        return findsNothing ? QString() : kFoundFolder + name;
    };
    const QString home = QStringLiteral("/home/user");
    const QString settings = QStringLiteral("/home/user/.config/reshaper.ini");

    if (!roundTrip) {
        QString setting = text;
        if (!keepSlashes)
            setting.replace(QLatin1Char('/'), QLatin1Char('_'));
        EmulatorCommand command;
        if (ChooseEmulator(setting, find, home, settings, command)) {
            CheckCommand(command);
            // Found by the finder, or a program that is there and can be run.
            const QFileInfo program(command.Program);
            if (!command.Program.startsWith(kFoundFolder) &&
                (!command.Program.contains(QLatin1Char('/')) || !program.isFile() ||
                 !program.isExecutable()))
                std::abort();
        }
        return 0;
    }

    QStringList words;
    for (const QString &word : text.split(QChar(0)))
        if (!word.trimmed().isEmpty() && !word.contains(QLatin1Char('"')) &&
            !word.contains(QLatin1Char('/')) && !word.startsWith(QLatin1Char('~')))
            words.append(word);
    if (words.isEmpty())
        return 0;
    QStringList quoted;
    for (const QString &word : words)
        quoted.append(Quoted(word));
    EmulatorCommand command;
    const bool accepted =
        bool(ChooseEmulator(quoted.join(QLatin1Char(' ')), find, home, settings, command));
    if (accepted == findsNothing)
        std::abort();  // a bare program is accepted exactly when it is found
    if (!accepted)
        return 0;
    CheckCommand(command);
    if (command.Program != kFoundFolder + words.front() || command.Arguments != words.mid(1))
        std::abort();
    return 0;
}
