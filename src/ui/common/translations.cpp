/*
 * Locates the program's and Qt's translation folders and installs one translator for each of the
 * two catalogs, trying the user's languages in order until one loads.
 */
#include "ui/common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace reshaper {

QString OwnTranslationsFolder()
{
    return QStringLiteral(":/translations");
}

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList InstallTranslations(const QStringList &languages, const QString &qtFolder,
                                const QString &ownFolder)
{
    QStringList loaded;
    const std::pair<QString, QString> sources[] = {{QStringLiteral("qtbase"), qtFolder},
                                                   {QStringLiteral("reshaper"), ownFolder}};
    for (const auto &[name, folder] : sources) {
        // For languages {"fr-FR", "en-US", "de"} with no French file, English ends the search and
        // German is never tried.
        for (const QString &language : languages) {
            const QLocale locale(language);
            // "de_DE" is looked for before "de"; the translator lives as long as the application.
            auto *translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(locale, name, QStringLiteral("_"), folder) &&
                QCoreApplication::installTranslator(translator)) {
                loaded << translator->filePath();
                break;
            }
            // A file counts only if it both loads and installs; otherwise the translator is freed
            // before the next language.
            delete translator;
            if (locale.language() == QLocale::English)
                break;
        }
    }
    return loaded;
}

}  // namespace reshaper
