// The user's languages: Qt's own translation and the program's, each the first of the user's
// languages that has a file in its folder; English, the program's own language, needs none.

#include "ui/common/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace reshaper;

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstLanguageWithAFileIsLoaded_data();
    void theFirstLanguageWithAFileIsLoaded();
};

void TestTranslations::theFirstLanguageWithAFileIsLoaded_data()
{
    // The program's own folder holds reshaper_de.qm and reshaper_es.qm (copies of Qt's files of
    // those languages, which are real translation files). "Cancel" is a text of Qt's buttons.
    QTest::addColumn<QStringList>("languages");  // the user's, in order
    QTest::addColumn<QStringList>("loaded");     // the files' names
    QTest::addColumn<QString>("cancel");

    QTest::newRow("German") << QStringList{QStringLiteral("de-DE")}
                            << QStringList{QStringLiteral("qtbase_de.qm"),
                                           QStringLiteral("reshaper_de.qm")}
                            << "Abbrechen";
    // Ours is installed last, so it answers first where both translate a text.
    QTest::newRow("ours from the second language, after one only Qt has")
        << QStringList{QStringLiteral("fr-FR"), QStringLiteral("es-ES")}
        << QStringList{QStringLiteral("qtbase_fr.qm"), QStringLiteral("reshaper_es.qm")}
        << "Cancelar";
    // Qt's English file holds nothing, so nothing is installed; German, second, is not reached.
    QTest::newRow("English first keeps the program's texts")
        << QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE")} << QStringList()
        << "Cancel";
    QTest::newRow("a language neither has")
        << QStringList{QStringLiteral("zu-ZA")} << QStringList() << "Cancel";
}

void TestTranslations::theFirstLanguageWithAFileIsLoaded()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, loaded);
    QFETCH(QString, cancel);

    const QDir qt(QtTranslationsFolder());
    for (const char *language : {"de", "en", "es", "fr"})
        if (!qt.exists(QStringLiteral("qtbase_%1.qm").arg(QLatin1String(language))))
            QSKIP("Qt's translations are not installed (Debian package qt6-translations-l10n)");
    QTemporaryDir own;
    for (const char *language : {"de", "es"}) {
        const QString name = QLatin1String(language) + QStringLiteral(".qm");
        QVERIFY(QFile::copy(qt.filePath(QStringLiteral("qtbase_") + name),
                            own.filePath(QStringLiteral("reshaper_") + name)));
    }

    QStringList names;
    for (const QString &file : InstallTranslations(languages, qt.path(), own.path()))
        names << QFileInfo(file).fileName();
    const QString shown = QCoreApplication::translate("QPlatformTheme", "Cancel");
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCOMPARE(names, loaded);
    QCOMPARE(shown, cancel);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
