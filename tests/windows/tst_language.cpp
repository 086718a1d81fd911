// The game in the player's language: which language the environment picks, what the windows
// show and say in it, that every caption fits its control, and that the bundled fonts can
// draw every letter of every language we ship.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>
#include <memory>

#include "core/picturefile.h"
#include "desktop/filedialog.h"
#include "dialogwait.h"
#include "help/helpwindow.h"
#include "i18n/language.h"
#include "widgets/captionbar.h"
#include "windows/about.h"
#include "windows/chooser.h"
#include "windows/hint.h"
#include "windows/start.h"
#include "windowsfixture.h"

using namespace wfix;

namespace {

// English leads the list but ships no translation: initTestCase expects one fewer shipped language
// and bundledFontsDrawEveryLetter one fewer .ts file than this list holds, while
// captionFitsItsControl makes rows for all nine codes, English included.
const QStringList kLanguages{"en", "de", "fr", "es", "it", "nl", "pt_BR", "pl", "sv"};

// Asks for a language the way a desktop session does, and installs it.
QString speak(const QByteArray& language, const QByteArray& lang = QByteArray()) {
    // Both are cleared on every call, so a locale left by an earlier call or by the shell running
    // the tests cannot outrank the LANGUAGE and LANG given here.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    // An empty argument removes the variable rather than leaving it set to an empty value, so
    // speak("fr") leaves no LANG behind from a previous call.
    lang.isEmpty() ? qunsetenv("LANG") : qputenv("LANG", lang);
    language.isEmpty() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", language);
    // Callers compare the result with the code they asked for, e.g. "pt_BR" for speak("pt_BR"),
    // and with an empty string when English is asked for or the locale is C.
    return i18n::installTranslations();
}

// Every window of the game, made in the language now installed: Main shown; the Start card
// and Main's own windows made, hidden.
Main& openAllWindows(Fixture& fx, std::unique_ptr<Start>& start) {
    // Main is shown through the fixture; the Start card is made here, separately, and held by the
    // caller so it outlives this call.
    Main& m = fx.shownMain();
    // Assigning destroys any Start the caller still held from an earlier call.
    start = std::make_unique<Start>();
    return m;
}

// Maps a row's window name onto a live widget: Main and Start directly, the rest through Main's
// accessors.
QWidget* windowOf(Main& m, Start& start, const QString& name) {
    if (name == u"Main")
        return &m;
    if (name == u"Start")
        return &start;
    if (name == u"Hint")
        return m.hint();
    if (name == u"Win")
        return m.win();
    if (name == u"Chooser")
        return m.chooser();
    // Any name not matched above, "About" included, falls through to the About window.
    return m.about();
}

// What a screen reader calls cell i of the board.
QString cellName(Main& m, int cell) {
    // Reads the name through the board's accessibility interface, so it is exactly the string a
    // screen reader gets for that child index, not any text drawn on the cell.
    return QAccessible::queryAccessibleInterface(m.Picture2())
        ->child(cell)
        ->text(QAccessible::Name);
}

// How many pixels of the caption, drawn as the control draws it, fall outside `room`.
int inkOutside(const QRect& room, int flags, const QString& text, const QFont& font) {
    // Ink that spills further than this margin lies off the image and is not counted, so overflow
    // is seen only up to 40 px in each direction.
    const int margin = 40;
    // The canvas is the room grown by the margin on every side: a 66 x 18 room gives a 146 x 98
    // image.
    QImage image(room.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    // Starting fully transparent means only pixels the text touches carry any alpha.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    // The room's own position is dropped; only its size matters, placed at the margin's corner.
    const QRect inside(margin, margin, room.width(), room.height());
    // Unclipped: a painter clips text to its rectangle, which would hide a line wrapped below.
    p.drawText(inside, flags | Qt::TextDontClip, text);
    p.end();
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts when it lies outside the room and its alpha is above 96, so faint
            // anti-aliased edges bleeding past the room are tolerated.
            outside += !inside.contains(x, y) && qAlpha(image.pixel(x, y)) > 96 ? 1 : 0;
        }
    }
    return outside;
}

// What Qt's open dialog, opened as the game opens it on `folder` (which holds a folder
// "Sub"), shows and tells a screen reader, keyed by where it is: captions, buttons, tooltips,
// the views' names, the column headings, the folder's type, the sidebar's first place and
// the context menus' items.
QMap<QString, QString> openDialogWords(const QString& folder) {
    desktop::OpenRequest open;  // Qt's own dialog: no stand-in
    open.nameFilters = QStringList{QStringLiteral("JPEG Images (*.jpg)")};
    // The dialog opens on the folder holding "Sub", whose type the lookup below waits for.
    open.folder = folder;
    QMap<QString, QString> words;
    // Set by the scope guard once the dialog has been read and rejected; the wait after opening
    // the dialog polls it.
    bool done = false;
    // The callback gets the dialog while it is up and reads everything before rejecting it.
    whenDialogShows([&](QFileDialog* d) {
        // The guard fires as the callback ends, after every read below, rejecting the dialog and
        // releasing the 10 s wait at the end of the function.
        const auto close = qScopeGuard([&] {
            d->reject();
            done = true;
        });
        words[QStringLiteral("title")] = d->windowTitle();
        for (auto* label : d->findChildren<QLabel*>()) {
            // Keys are object names; labels without one all land on the empty key, which is
            // removed before returning.
            words[label->objectName()] = label->text();
        }
        const auto* box = d->findChild<QDialogButtonBox*>();
        // Buttons are keyed by position, so the English and translated maps line up only if the
        // box orders its buttons the same in both.
        for (int i = 0; box && i < box->buttons().size(); ++i) {
            words[QStringLiteral("button %1").arg(i)] = box->buttons()[i]->text();
        }
        for (auto* button : d->findChildren<QToolButton*>()) {
            // Each tool button gives three entries, its tooltip, accessible name and accessible
            // description, each keyed by its object name.
            words[button->objectName() + QStringLiteral(" tip")] = button->toolTip();
            words[button->objectName() + QStringLiteral(" name")] = button->accessibleName();
            words[button->objectName() + QStringLiteral(" said")] = button->accessibleDescription();
        }
        for (auto* view : d->findChildren<QAbstractItemView*>()) {
            // Unnamed views are skipped, as their keys would not identify them between the two
            // runs.
            if (!view->objectName().isEmpty()) {
                words[view->objectName() + QStringLiteral(" name")] = view->accessibleName();
                words[view->objectName() + QStringLiteral(" said")] = view->accessibleDescription();
            }
        }
        // The tree view is used without a null check, so the dialog must be Qt's widget-based one
        // with a child of this name.
        auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* model = tree->model();
        // One heading per column, keyed by its index in the model.
        for (int c = 0; c < model->columnCount(); ++c) {
            words[QStringLiteral("heading %1").arg(c)] =
                model->headerData(c, Qt::Horizontal).toString();
        }
        // The model lists the folder in the background, so the type cell can be empty at first;
        // the poll below retries until it has text or the default timeout passes, in which case
        // the folder type is recorded as empty.
        QModelIndex sub;
        (void)QTest::qWaitFor([&] {
            const QModelIndexList found =
                model->match(model->index(0, 0, tree->rootIndex()), Qt::DisplayRole, "Sub");
            // Column 2 of the matched row is the cell read as the folder's type.
            sub = found.isEmpty() ? QModelIndex() : found.constFirst().siblingAtColumn(2);
            return !sub.data().toString().isEmpty();
        });
        words[QStringLiteral("folder type")] = sub.data().toString();
        auto* sidebar = d->findChild<QListView*>(QStringLiteral("sidebar"));
        // Only the sidebar's first entry is read.
        words[QStringLiteral("sidebar place")] = sidebar->model()->index(0, 0).data().toString();
        int item = 0;
        // Actions with empty text, such as separators, are skipped without taking a number, so the
        // menu item keys count only worded actions, in child order.
        for (auto* action : d->findChildren<QAction*>()) {
            if (!action->text().isEmpty()) {
                words[QStringLiteral("menu item %1").arg(item++)] = action->text();
            }
        }
    });
    // Opens the dialog the way the game does; the words are gathered in the hook while it is up,
    // and the wait after it allows 10 s for that, its result ignored, so a dialog that never
    // showed leaves a near-empty map for the caller's size check.
    desktop::openFileDialog({}, nullptr, open, {});
    (void)QTest::qWaitFor([&] { return done; }, 10000);
    words.remove(QString());  // the dialog's nameless labels, if any
    return words;
}

// Lists every menu bar title followed by its items in order; separators come through as empty
// strings, as the C-locale comparison expects.
QStringList menuTitles(Main& m) {
    QStringList out;
    for (QAction* a : m.menuBar()->actions()) {
        out << a->text();
        // Each bar action's menu is read without a check, so every one must carry a menu.
        for (QAction* item : a->menu()->actions()) {
            out << item->text();
        }
    }
    return out;
}

}  // namespace

// QtTest runs the slots in the order declared, which matters here: once captionFitsItsControl sets
// openIn_, the fixture is no longer renewed around bundledFontsDrawEveryLetter either.
class TestLanguage : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fx_ = std::make_unique<Fixture>();  // made fresh for each test
    std::unique_ptr<Start> start_;
    // Empty until captionFitsItsControl first opens windows and never cleared again, so init and
    // cleanup stop renewing the fixture from then on.
    QString openIn_;  // the language the windows were opened in by the fit test

    // Start is destroyed before the fixture is torn down.
    void closeAll() {
        start_.reset();
        fx_->tearDown();
    }

  private slots:
    void initTestCase() {
        Fixture::initCase();
        // English has no shipped translation, so the shipped list is one shorter than kLanguages.
        QCOMPARE(i18n::shippedLanguages().size(), kLanguages.size() - 1);
    }
    void init() {
        // Outside the fit test, each test gets a fresh fixture set up here.
        if (openIn_.isEmpty()) {  // the fit test's windows stay open from row to row
            fx_ = std::make_unique<Fixture>();
            fx_->setUp();
        }
    }
    void cleanup() {
        // Windows left open by the fit test are closed only in cleanupTestCase.
        if (openIn_.isEmpty()) {
            closeAll();
        }
    }
    void cleanupTestCase() {
        // English is installed last, so the process ends with a plain language rather than the
        // last row's.
        closeAll();
        speak("en");
    }

    // Each row gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG, then the code expected back; an empty
    // expectation means English.
    void environmentPicksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        // Region and codeset are dropped: de_DE.UTF-8 becomes de.
        QTest::newRow("LANG with region and codeset") << ""
                                                      << ""
                                                      << ""
                                                      << "de_DE.UTF-8"
                                                      << "de";
        QTest::newRow("region we lack falls back") << ""
                                                   << ""
                                                   << ""
                                                   << "fr_CA.UTF-8"
                                                   << "fr";
        QTest::newRow("Brazil exact") << ""
                                      << ""
                                      << ""
                                      << "pt_BR.UTF-8"
                                      << "pt_BR";
        // Only pt_BR is offered for Portuguese, so a Portuguese region without its own entry lands
        // on it.
        QTest::newRow("Portugal gets Brazil") << ""
                                              << ""
                                              << ""
                                              << "pt_PT.UTF-8"
                                              << "pt_BR";
        QTest::newRow("modifier stripped") << ""
                                           << ""
                                           << ""
                                           << "nl_BE.UTF-8@euro"
                                           << "nl";
        // LC_ALL outranks LANG: sv from LC_ALL wins over de from LANG.
        QTest::newRow("LC_ALL over LANG") << ""
                                          << "sv_SE.UTF-8"
                                          << ""
                                          << "de_DE.UTF-8"
                                          << "sv";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "pl_PL"
                                               << "de_DE"
                                               << "pl";
        // LANGUAGE is read left to right and outranks LANG: it comes first, ahead of de later in
        // the list and fr in LANG.
        QTest::newRow("LANGUAGE first") << "it:de"
                                        << ""
                                        << ""
                                        << "fr_FR.UTF-8"
                                        << "it";
        QTest::newRow("LANGUAGE skips what we lack") << "ja:es"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "es";
        // English named first in LANGUAGE ends the search with English, even though de follows it
        // and LANG also says de.
        QTest::newRow("LANGUAGE asks English first") << "en_GB:de"
                                                     << ""
                                                     << ""
                                                     << "de_DE"
                                                     << "";
        QTest::newRow("LANGUAGE alone") << "fr"
                                        << ""
                                        << ""
                                        << ""
                                        << "fr";
        // A plain C or POSIX locale switches LANGUAGE off entirely.
        QTest::newRow("C overrides LANGUAGE") << "de"
                                              << ""
                                              << ""
                                              << "C"
                                              << "";
        QTest::newRow("POSIX overrides LANGUAGE") << "fr"
                                                  << ""
                                                  << ""
                                                  << "POSIX"
                                                  << "";
        QTest::newRow("LC_ALL C overrides LANGUAGE and LANG") << "fr"
                                                              << "C"
                                                              << ""
                                                              << "de_DE.UTF-8"
                                                              << "";
        // A container's or minimal system's locale names a character set, not a language.
        QTest::newRow("C.UTF-8 leaves LANGUAGE to choose") << "de"
                                                           << "C.UTF-8"
                                                           << ""
                                                           << "fr_FR"
                                                           << "de";
        QTest::newRow("C.utf8 leaves LANGUAGE to choose") << "pt_BR"
                                                          << ""
                                                          << ""
                                                          << "C.utf8"
                                                          << "pt_BR";
        // With nothing but C.UTF-8 set, the result is English.
        QTest::newRow("C.UTF-8 alone is English") << ""
                                                  << ""
                                                  << ""
                                                  << "C.UTF-8"
                                                  << "";
        QTest::newRow("C.UTF-8 in LC_ALL hides LANG") << ""
                                                      << "C.UTF-8"
                                                      << ""
                                                      << "de_DE.UTF-8"
                                                      << "";
        // ja is not offered and nothing else is set, so English.
        QTest::newRow("unknown language") << ""
                                          << ""
                                          << ""
                                          << "ja_JP.UTF-8"
                                          << "";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "";
    }
    void environmentPicksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        // The offered list has no "en": English is the empty answer, never a code.
        QCOMPARE(i18n::pickLanguage(language, lcAll, lcMessages, lang,
                                    {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "sv"}),
                 expected);
    }

    // Each run installs a language, opens every window fresh, and checks one word from each
    // window, the caption bar, Qt's own strings and the help viewer.
    void windowsSpeakTheChosenLanguage() {
        struct Expect {
            QByteArray language, lang;
            QString start, help, hint, cellStart, win, close, qtCancel, helpPage, helpContents;
        };
        // Three ways in: LANGUAGE alone, LANG alone, and LANGUAGE=de beside LANG=C, which yields
        // English as in the "C overrides LANGUAGE" row.
        const Expect runs[] = {
            {"fr", "", "JOUER", " Aide", "Donne-moi un indice\u00A0!", "pièce ", "Gagné\u00A0!",
             "Fermer", "Annuler", "Comment jouer à Tessaro", "&Sommaire"},
            {"", "de_DE.UTF-8", "LOS!", " Hilfe", "Gib mir einen Tipp!", "Teil ", "Gelöst!",
             "Schließen", "Abbrechen", "So wird Tessaro gespielt", "&Inhalt"},
            {"de", "C", "START", " Help", "Give Me A Hint !", "tile ", "You Win !", "Close",
             "Cancel", "How to Use Tessaro", "&Contents"},
        };
        for (const Expect& e : runs) {
            // The language is installed before the run's windows are made.
            speak(e.language, e.lang);
            Main& m = openAllWindows(*fx_, start_);
            QCOMPARE(start_->Command1()->text(), e.start);
            // The help menu's title keeps its leading space; on failure all titles are printed,
            // joined by bars.
            QVERIFY2(menuTitles(m).contains(e.help), qPrintable(menuTitles(m).join('|')));
            QCOMPARE(m.cmdHint()->accessibleName(), e.hint);
            // Only the start of the name is checked; what follows the tile word is not.
            QVERIFY2(cellName(m, 5).startsWith(e.cellStart), qPrintable(cellName(m, 5)));
            QCOMPARE(child<QLabel>(m.win(), "Label1")->text(), e.win);
            // The caption bar's own box, drawn by the game on Wayland.
            QCOMPARE(child<CaptionBar>(m.hint(), "captionBar")->closeBox()->accessibleName(),
                     e.close);
            // Qt's own words follow: the file dialog's and the message boxes' buttons.
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), e.qtCancel);
            // The help page in the language, with the viewer's own buttons.
            action(m, "Contents")->trigger();
            // Triggering the Contents action must leave a help window behind.
            QVERIFY(help::helpWindow());
            QVERIFY2(help::helpWindow()->displayedText().startsWith(e.helpPage),
                     qPrintable(help::helpWindow()->displayedText().left(60)));
            QCOMPARE(help::helpWindow()->findChild<QPushButton*>("contents")->text(),
                     e.helpContents);
            // Each run ends on a freshly set-up fixture, so the next run and the C-locale checks
            // below start clean.
            closeAll();
            fx_->setUp();
        }

        // The C locale shows the English captions exactly, blanks included.
        Main& m = openAllWindows(*fx_, start_);
        // The loop leaves the third run's C locale installed, so these are the English captions,
        // trailing spaces and empty separator entries included.
        QCOMPARE(menuTitles(m),
                 (QStringList{"File    ", "Play a Photo…", "", "Play quietly", "", "Exit", "Board",
                              "2 x 2 tiles", "3 x 3 tiles", "4 x 4 tiles (standard)", "5 x 5 tiles",
                              "6 x 6 tiles", " Help", "How to Use", "Ordering Information",
                              "License Agreement", "About"}));
        // The double space inside the caption is part of the expected text.
        QCOMPARE(m.cmdLoad()->text(), QStringLiteral("Load Custom  Image"));
        QCOMPARE(m.cmdLoad()->toolTip(), QStringLiteral("Load Your Own Image"));
        QCOMPARE(m.cmdHint()->toolTip(), QStringLiteral("Show Picture Hint"));
        QCOMPARE(m.cmdMove(0)->accessibleName(), QStringLiteral("Previous Picture"));
        QCOMPARE(m.cmdMove(1)->accessibleName(), QStringLiteral("Next Picture"));
        QCOMPARE(child<QLabel>(&m, "Label2")->text(), QStringLiteral("Use Your Own Picture !"));
        QCOMPARE(child<QLabel>(&m, "Label3")->text(), QStringLiteral("Change Picture"));
        QCOMPARE(start_->Command2()->text(), QStringLiteral("CANCEL"));
        QCOMPARE(m.hint()->windowTitle(), QStringLiteral(" Your Tessaro Hint ! "));
        QCOMPARE(m.win()->Command1()->text(), QStringLiteral("OK !"));
        QCOMPARE(m.about()->windowTitle(), QStringLiteral("  About Tessaro 4.0"));
        // The picture-size message is checked through core's lookup rather than through a widget.
        QCOMPARE(core::ownPictureMessage(core::OwnPictureResult::WrongSize),
                 QStringLiteral("Wrong Image Size ! Must be 400 x 400 Pixels"));
    }

    // Qt's own open dialog: nothing in it reads as in the English one but words the language
    // spells the same, and nothing says what the game words otherwise.
    void openDialogSpeaksTheLanguage_data() {
        // sameInEnglish lists words the language spells as English does, which may match;
        // notTheGamesWord, matched without regard to case, may appear nowhere, and empty means no
        // such word.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameInEnglish");
        QTest::addColumn<QString>("notTheGamesWord");
        QTest::newRow("de") << "de" << QStringList{"Name", "Computer"} << "";
        QTest::newRow("fr") << "fr" << QStringList{"Type"} << "";
        // Spanish must not use "fichero" anywhere in the dialog.
        QTest::newRow("es") << "es" << QStringList{} << "fichero";
        QTest::newRow("it") << "it" << QStringList{"Computer"} << "";
        QTest::newRow("nl") << "nl" << QStringList{"Type", "Computer"} << "";
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{} << "";
        QTest::newRow("pl") << "pl" << QStringList{} << "";
        QTest::newRow("sv") << "sv" << QStringList{} << "";
    }
    void openDialogSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, sameInEnglish);
        QFETCH(QString, notTheGamesWord);
        // A fresh folder holding only "Sub" keeps the listing, and so the folder-type lookup, the
        // same in both runs.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Sub")));
        // English words are gathered first, as the reference every translated word is compared
        // with.
        speak("en");
        const QMap<QString, QString> english = openDialogWords(dir.path());
        // More than twenty entries shows the dialog was actually opened and read.
        QVERIFY(english.size() > 20);
        // The installer must report back exactly the code asked for.
        QCOMPARE(speak(language.toUtf8()), language);
        const QMap<QString, QString> words = openDialogWords(dir.path());
        // The same keys in both maps mean the same controls were found; only then are values
        // compared pair by pair.
        QCOMPARE(words.keys(), english.keys());
        QStringList faults;
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            const QString& text = it.value();
            // An entry equal to its English counterpart counts as untranslated unless it is empty
            // or the row lists it as spelt alike.
            if (!text.isEmpty() && text == english.value(it.key()) &&
                !sameInEnglish.contains(text)) {
                faults << it.key() + QStringLiteral(": ") + text;
            }
            if (!notTheGamesWord.isEmpty() && text.contains(notTheGamesWord, Qt::CaseInsensitive)) {
                faults << it.key() + QStringLiteral(": ") + text;
            }
        }
        // Every mismatch is listed together in one message, separated by bars.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // Shows the order localizedFile tries: the exact code, then the language part, then the
    // English page itself.
    void helpPageFallsBackToEnglish() {
        QTemporaryDir dir;
        const QString english = dir.filePath("Tessaro.html");
        // An empty file is enough; only its existence matters.
        QFile(english).open(QIODevice::WriteOnly);
        speak("pt_BR");
        // pt_BR with no translated page falls back to the English path itself.
        QCOMPARE(i18n::localizedFile(english), english);  // no page of its own yet
        QFile(dir.filePath("Tessaro.pt.html")).open(QIODevice::WriteOnly);
        // The language part alone, pt, is found once its page exists.
        QCOMPARE(i18n::localizedFile(english), dir.filePath("Tessaro.pt.html"));
        QFile(dir.filePath("Tessaro.pt_BR.html")).open(QIODevice::WriteOnly);
        // The exact code outranks the language part once both pages exist.
        QCOMPARE(i18n::localizedFile(english), dir.filePath("Tessaro.pt_BR.html"));
        // Under C the English page is returned although translated pages exist.
        speak("", "C");
        QCOMPARE(i18n::localizedFile(english), english);
    }

    // The help window's error page names the file in the language's own quote marks; the raw
    // text keeps the non-breaking spaces French puts inside them. Rows are named by language.
    void helpErrorQuotesInTheLanguagesMarks_data() {
        QTest::addColumn<QString>("quoted");  // %1: the file name
        QTest::newRow("en") << QString("“%1”");
        QTest::newRow("de") << QString("„%1“");
        QTest::newRow("fr") << QString("«\u00A0%1\u00A0»");
        QTest::newRow("es") << QString("«%1»");
        QTest::newRow("it") << QString("«%1»");
        QTest::newRow("nl") << QString("‘%1’");
        QTest::newRow("pt_BR") << QString("“%1”");
        QTest::newRow("pl") << QString("„%1”");
        QTest::newRow("sv") << QString("”%1”");
    }
    void helpErrorQuotesInTheLanguagesMarks() {
        QFETCH(QString, quoted);
        // The row tag doubles as the language code, so rows must be named exactly by code.
        const QString language = QString::fromLatin1(QTest::currentDataTag());
        // English installs nothing and gets an empty string back.
        QCOMPARE(speak(language.toUtf8()), language == u"en" ? QString() : language);
        QTemporaryDir dir;
        // The fresh temporary folder has no help folder, so the request fails and the error page
        // is shown.
        const QString missing = dir.filePath("help/Tessaro.html");
        help::HelpWindow window({});
        window.request(missing, "contents");
        const QString text = window.findChild<QTextBrowser*>()->document()->toRawText();
        // The path is put between the marks: for fr the text must hold «, a non-breaking space,
        // the path, another non-breaking space and ».
        QVERIFY2(text.contains(quoted.arg(missing)), qPrintable(text));
    }

    void captionFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        // Twenty controls across six windows; each is checked in every language.
        const QList<QPair<const char*, const char*>> controls{
            {"Main", "cmdHint"},    {"Main", "cmdLoad"},     {"Main", "Label1_0"},
            {"Main", "Label1_1"},   {"Main", "Label2"},      {"Main", "Label3"},
            {"Start", "Command1"},  {"Start", "Command2"},   {"Start", "Label1"},
            {"Hint", "Command1"},   {"Hint", "captionBar"},  {"Win", "Label1"},
            {"Win", "Command1"},    {"About", "Command1"},   {"About", "Frame1"},
            {"Chooser", "Label1"},  {"Chooser", "Label2"},   {"Chooser", "Label3"},
            {"Chooser", "cmdPlay"}, {"Chooser", "cmdCancel"}};
        // Rows are grouped language by language, nine times twenty, 180 rows, so windows are
        // rebuilt only when the language changes.
        for (const QString& language : kLanguages) {
            for (const auto& [window, control] : controls) {
                QTest::addRow("%s %s.%s", qPrintable(language), window, control)
                    << language << QString::fromLatin1(window) << QString::fromLatin1(control);
            }
        }
    }
    void captionFitsItsControl() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, control);
        // On the first row of a new language everything open is closed, the fixture renewed, the
        // language installed and all windows made again; later rows of that language reuse them.
        if (openIn_ != language) {  // rows come language by language
            closeAll();
            fx_->setUp();
            QCOMPARE(speak(language.toUtf8()), language == u"en" ? QString() : language);
            openAllWindows(*fx_, start_);
            openIn_ = language;
        }
        // The control is looked up by object name anywhere under its window.
        QWidget* w = windowOf(*fx_->main, *start_, window)->findChild<QWidget*>(control);
        QVERIFY(w);
        QString text;
        QRect room;
        int flags = 0;
        if (auto* button = qobject_cast<ClassicButton*>(w)) {
            // Inside the bevel and the focus frame, and still inside while pressed (1 px shift).
            text = button->text();
            // The bevel and focus frame take 3 px at top and left and 4 px at right and bottom: a
            // 73 x 25 button leaves a 66 x 18 room.
            room = button->rect().adjusted(3, 3, -4, -4);
            flags = Qt::AlignCenter | Qt::TextWordWrap;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            room = label->contentsRect();
            // The label's own alignment and wrap setting decide the layout, as they do when the
            // label draws itself.
            flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // A button in front of the label takes the room below its top.
            for (auto* b : w->parentWidget()->findChildren<ClassicButton*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                const QRect g = b->geometry();
                // Only sibling buttons that overlap the label and start below its top cut the
                // room: for a label at y 358 and a button top at 395, the room's bottom becomes at
                // most 36.
                if (g.intersects(label->geometry()) && g.top() > label->y()) {
                    room.setBottom(std::min(room.bottom(), g.top() - label->y() - 1));
                }
            }
        } else if (auto* bar = qobject_cast<CaptionBar*>(w)) {
            // The window's title, beside the close box and never elided.
            text = bar->window()->windowTitle();
            // The caption is checked inside the bar's text rect, on one line.
            room = bar->textRect();
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
            // The bar must show the title unshortened.
            QCOMPARE(bar->shownText(), text);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            text = frame->title();
            // The title gets the frame's width less 8 px on each side.
            room = QRect(8, 0, frame->width() - 16, frame->height());
            flags = Qt::AlignLeft | Qt::AlignTop;
        }
        // A control of none of these kinds leaves the text empty and fails here, as does a blank
        // caption.
        QVERIFY(!text.isEmpty());
        // Across, the laid-out lines must fit whole; down, no ink may fall outside (the blank
        // leading under a last line may, as it does in the English layout).
        const QRect needed = QFontMetrics(w->font()).boundingRect(room, flags, text);
        const int ink = inkOutside(room, flags, text, w->font());
        // All three must hold; the message gives the text, the width it needs and has, and the ink
        // outside.
        QVERIFY2(needed.left() >= room.left() && needed.right() <= room.right() && ink == 0,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px across, has %3; %4 px of ink "
                                           "outside")
                                .arg(text)
                                .arg(needed.width())
                                .arg(room.width())
                                .arg(ink)));
    }

    // Builds one string of every character the game may need and checks that each bundled font can
    // draw all of it.
    void bundledFontsDrawEveryLetter() {
        // The letters of each language, whether or not today's texts use them, and every
        // character of the translations and the help pages.
        QString needed = QStringLiteral(
            "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ åäöÅÄÖ ßäöüÄÖÜ àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"
            "áéíóúñüÁÉÍÓÚÑ¿¡ «» ãõâêôàçÃÕÂÊÔÀÇ àèéìíîòóùúÀÈÉÌÒÙ ëïéè \u00A0’“”„–…");
        // The source tree's path is compiled in, so the test reads the translation and help
        // sources directly.
        const QDir source(QStringLiteral(TESSARO_SOURCE_DIR));
        const QStringList ts =
            QDir(source.filePath("translations")).entryList({"*.ts"}, QDir::Files);
        // One .ts file for each language other than English.
        QCOMPARE(ts.size(), kLanguages.size() - 1);
        for (const QString& name : ts) {
            QFile f(source.filePath("translations/" + name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            while (!xml.atEnd()) {
                // Only the text of translation elements is added, not the English source strings.
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    xml.name() == u"translation") {
                    needed += xml.readElementText();
                }
            }
            // A malformed file fails with its name.
            QVERIFY2(!xml.hasError(), qPrintable(name));
        }
        const QDir help(source.filePath("resources/help"));
        for (const QString& name : help.entryList({"*.html"}, QDir::Files)) {
            QFile f(help.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Tags are stripped with a simple pattern, leaving the text, and any entity spellings,
            // as plain characters.
            needed += QString::fromUtf8(f.readAll()).remove(QRegularExpression("<[^>]*>"));
        }

        // Every file under the fonts resource is treated as a font.
        const QDir fonts(QStringLiteral(":/fonts"));
        // An empty resource folder would pass the loop without checking anything, so at least one
        // file is required.
        QVERIFY(!fonts.entryList(QDir::Files).isEmpty());
        for (const QString& name : fonts.entryList(QDir::Files)) {
            QFile f(fonts.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Loaded from its bytes at 12 px; the size does not change which characters are
            // supported.
            const QRawFont raw(f.readAll(), 12);
            QVERIFY2(raw.isValid(), qPrintable(name));
            QString missing;
            for (const QChar c : std::as_const(needed)) {
                // Characters at or below U+0020, spaces and line breaks, are not checked; each
                // missing character is recorded once.
                if (c.unicode() > 0x20 && !raw.supportsCharacter(c) && !missing.contains(c)) {
                    missing += c;
                }
            }
            QVERIFY2(missing.isEmpty(), qPrintable(name + QStringLiteral(" lacks ") + missing));
        }
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
