#pragma once

#include <QString>
#include <QStringList>

namespace reshaper {

/** Where the program's own compiled translations lie: built into it, "reshaper_LANG.qm". */
QString OwnTranslationsFolder();

/** Where Qt's own translations lie on this system ("qtbase_LANG.qm"). */
QString QtTranslationsFolder();

/**
 * Installs into the running application Qt's own translation from \a qtFolder (the texts of
 * standard buttons and file dialogs) and the program's own from \a ownFolder, each for the first
 * of the user's \a languages ("de-DE", as QLocale::uiLanguages gives them, LANGUAGE first) that
 * has one. English, the program's own language, ends the search: it needs no file. Gives the
 * files loaded; the translators stay with the application.
 */
QStringList InstallTranslations(const QStringList &languages, const QString &qtFolder,
                                const QString &ownFolder);

}  // namespace reshaper
