// The German translation as the program builds it in: with it loaded, every text of the window's
// menus and of its dialogs reads in German, each menu's accelerators stay unique, and the
// translation file has no entry left unfinished. A text without a translation is named, so that
// whoever adds a window sees what to translate.

#include "main_window_fixture.h"
#include "ui/common/about_box.h"
#include "ui/common/rom_path_dialog.h"
#include "ui/datatools/make_room.h"
#include "ui/editing/level_view_widget.h"
#include "ui/main/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace reshaper;
using namespace reshaper::testing;

class TestGermanTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyMenuTextIsTranslated();
    void everyMenuKeepsItsAcceleratorsUnique();
    void dialogTextsAreTranslated_data();
    void dialogTextsAreTranslated();
    void translationFileIsComplete();
};

namespace {

/** The program's German translation, compiled as the build compiles it into the program. */
QString GermanFile()
{
    return QStringLiteral(RESHAPER_TRANSLATIONS_BUILT "/reshaper_de.qm");
}

// What the marked translation puts around each text it translates.
constexpr char16_t kOpen = u'\u27E6';
constexpr char16_t kClose = u'\u27E7';

/**
 * Installs the program's German translation for as long as it lives. Marked, it puts marks
 * around every text it translates, so that a text shown without them is known to have no German
 * words: it never went through tr(), or the translation lacks it. Texts that read the same in
 * German ("OK", "Level %1") are marked all the same.
 */
class German : public QTranslator {
public:
    enum class Marks { None, Around };

    explicit German(Marks marks = Marks::None) : m_marks(marks)
    {
        if (!m_german.load(GermanFile()) || !QCoreApplication::installTranslator(this))
            qFatal("The German translation %s does not load", qPrintable(GermanFile()));
    }
    ~German() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        const QString german = m_german.translate(context, source, disambiguation, n);
        if (german.isEmpty() || m_marks == Marks::None)
            return german;
        return kOpen + german + kClose;
    }

private:
    QTranslator m_german;
    Marks m_marks;
};

/**
 * Texts of the window that are not its words and stay as they are: the game's names (characters,
 * areas), numbers and codes, and the values and reasons that the core words in English.
 */
bool NotTheWindowsWords(const QString &text)
{
    static const QRegularExpression kKept(QStringLiteral(
        "^(Mario|Luigi|Toad|Princess|None|No sound|\\(Extra life : .*\\)|VEXA Reshaper -- kDTV|"
        "<b>VEXA Reshaper</b>.*|"
        "\\d+-\\d+, .*|\\d+ frames of 1/60 s .*|\\d+ / \\d+ bytes .*)$"));
    // Numbers, hexadecimal codes and offsets, and signs ("0x1F", "101C9", "<", "???") are no words.
    static const QRegularExpression kNoWord(
        QStringLiteral("^([-0-9.:,()<>/?%+\\s]*|0x[0-9A-F]+|(?=.*\\d)[0-9A-F]{2,6})$"));
    return kKept.match(text).hasMatch() || kNoWord.match(text).hasMatch();
}

/** A text of the window and where it is shown ("Levels > Recent files", "Add enemy: label"). */
struct ShownText {
    QString Where;
    QString Text;
};

/** \a text without the marked translation's marks, as a user reads it. */
QString Unmarked(QString text)
{
    return text.remove(kOpen).remove(kClose);
}

void CollectMenu(const QMenu *menu, const QString &path, QList<ShownText> &texts)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts.append({path, action->text()});
        const QString entry = path + QStringLiteral(" > ") + Unmarked(action->text());
        if (!action->statusTip().isEmpty())
            texts.append({entry + QStringLiteral(" (status tip)"), action->statusTip()});
        if (action->menu())
            CollectMenu(action->menu(), entry, texts);
    }
}

/** Every text of the window's menu bar, menu by menu. */
QList<ShownText> MenuTexts(const MainWindow &window)
{
    QList<ShownText> texts;
    for (const QAction *title : window.menuBar()->actions()) {
        texts.append({QStringLiteral("menu bar"), title->text()});
        CollectMenu(title->menu(), Unmarked(title->text()), texts);
    }
    return texts;
}

/** The title, labels, buttons, frames and tool tips of \a dialog. */
QList<ShownText> DialogTexts(const QDialog &dialog)
{
    const QString where = Unmarked(dialog.windowTitle());
    QList<ShownText> texts{{where + QStringLiteral(": title"), dialog.windowTitle()}};
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (widget->objectName() == QLatin1String("TypeName"))
            continue;  // the name of a type, from the game's tables
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append({where + QStringLiteral(": label"), label->text()});
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append({where + QStringLiteral(": button"), button->text()});
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            texts.append({where + QStringLiteral(": frame"), frame->title()});
        if (!widget->toolTip().isEmpty())
            texts.append({where + QStringLiteral(": tool tip"), widget->toolTip()});
    }
    return texts;
}

/** The texts of \a shown that have no German words: one line each, naming where it is shown. */
QStringList Untranslated(const QList<ShownText> &shown)
{
    QStringList missing;
    for (const ShownText &text : shown)
        if (!text.Text.contains(kOpen) && !text.Text.trimmed().isEmpty() &&
            !NotTheWindowsWords(text.Text))
            missing << QStringLiteral("\"%1\" (%2)").arg(text.Text, text.Where);
    return missing;
}

/** The accelerator letter of a menu text ("&Save" gives "s"), or nothing. */
QString Accelerator(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text.mid(i + 1, 1).toLower();
        ++i;  // "&&" is a written ampersand
    }
    return {};
}

/** The entries of \a menu whose accelerator another entry of it has already. */
QStringList AcceleratorClashes(const QMenu *menu, const QString &path)
{
    QStringList clashes;
    QHash<QString, QString> taken;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString key = Accelerator(action->text());
        if (!key.isEmpty() && taken.contains(key))
            clashes
                << QStringLiteral("%1: \"%2\" and \"%3\"").arg(path, taken[key], action->text());
        taken.insert(key, action->text());
        if (action->menu())
            clashes << AcceleratorClashes(action->menu(),
                                          path + QStringLiteral(" > ") + action->text());
    }
    return clashes;
}

/** Runs the window's menu entry \a id, reads the dialog it opens, and closes that dialog. */
QList<ShownText> TextsOfEntryDialog(const QString &id)
{
    WindowFixture f;
    if (!f.Start())
        qFatal("The window does not start");
    QList<ShownText> texts;
    f.prompts.DialogHandlers << [&texts](QDialog &dialog) {
        texts = DialogTexts(dialog);
        return int(QDialog::Rejected);
    };
    f.Entry(id.toLatin1().constData())->trigger();
    return texts;
}

}  // namespace

void TestGermanTranslation::initTestCase()
{
    if (!QFile::exists(GermanFile()))
        QSKIP("The translations are not built (Debian's qt6-tools-dev and qt6-l10n-tools)");
}

void TestGermanTranslation::everyMenuTextIsTranslated()
{
    // The menus are made as the window starts, in the language loaded then.
    const German german(German::Marks::Around);
    WindowFixture f;
    QVERIFY(f.Start());
    const QStringList missing = Untranslated(MenuTexts(*f.window));
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("No German text for:\n") + missing.join(u'\n')));
}

void TestGermanTranslation::everyMenuKeepsItsAcceleratorsUnique()
{
    const German german;
    WindowFixture f;
    QVERIFY(f.Start());
    QStringList clashes;
    QMenu bar;  // the menu bar's titles share the Alt key too
    for (const QAction *title : f.window->menuBar()->actions()) {
        clashes << AcceleratorClashes(title->menu(), title->text());
        bar.addAction(title->text());
    }
    clashes << AcceleratorClashes(&bar, QStringLiteral("menu bar"));
    QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("One accelerator for two entries:\n") +
                                           clashes.join(u'\n')));
}

void TestGermanTranslation::dialogTextsAreTranslated_data()
{
    QTest::addColumn<QString>("dialog");
    // The dialogs of the window's menus, opened on the test image as a user opens them.
    for (const char *id :
         {"select-area", "level-info", "edit-header", "add-object", "add-enemy", "move-level-data",
          "move-enemy-data", "total-free-space", "levels-per-world", "colour-palettes",
          "character-properties", "enemy-weapons", "boss-health", "various-enemy-properties",
          "power-ups", "lives", "title-card-time"})
        QTest::newRow(id) << QString::fromLatin1(id);
    // The boxes of the window's prompts, made as the prompts make them.
    for (const char *box : {"ROM box", "About box", "make room"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

void TestGermanTranslation::dialogTextsAreTranslated()
{
    QFETCH(QString, dialog);
    const German german(German::Marks::Around);
    QList<ShownText> shown;
    if (dialog == QLatin1String("ROM box")) {
        shown = DialogTexts(RomPathDialog(QStringLiteral("game.nes")));
    } else if (dialog == QLatin1String("About box")) {
        shown = DialogTexts(AboutBox(LevelViewWidget::MouseHelp()));
    } else if (dialog == QLatin1String("make room")) {
        // The refusal and what the data needs are the core's reasons: they stay as given.
        shown = DialogTexts(
            MakeRoomOfferDialog(CantAddObjectCaption(), QStringLiteral("1"), QStringLiteral("2")));
    } else {
        shown = TextsOfEntryDialog(dialog);
    }
    QVERIFY2(shown.size() > 1, "no dialog opened");
    const QStringList missing = Untranslated(shown);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("No German text for:\n") + missing.join(u'\n')));
}

void TestGermanTranslation::translationFileIsComplete()
{
    // Every entry finished and not empty; a translation keeps its source's placeholders, so that
    // no number or name falls out of a sentence.
    QFile file(QStringLiteral(RESHAPER_TRANSLATIONS_SOURCE "/reshaper_de.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &m : kPlaceholder.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    };
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList problems;
    bool anyEntry = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A text with a count has one form per plural; each must be whole.
            QString text;
            QStringList forms;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
            }
            if (forms.isEmpty())
                forms << text;
            const QString entry = QStringLiteral("%1: \"%2\"").arg(context, source);
            anyEntry = true;
            const bool empty =
                std::any_of(forms.cbegin(), forms.cend(), [](const QString &f) { return f.isEmpty(); });
            const bool placeholdersDiffer =
                std::any_of(forms.cbegin(), forms.cend(), [&](const QString &f) {
                    return placeholders(f) != placeholders(source);
                });
            if (type == QLatin1String("unfinished") || empty)
                problems << entry + QStringLiteral(" is not translated");
            else if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                problems << entry + QStringLiteral(" is no longer in the program");
            else if (placeholdersDiffer)
                problems << entry + QStringLiteral(" loses or adds a placeholder");
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(anyEntry);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestGermanTranslation)
#include "test_german_translation.moc"
