// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/practicechoices.h"
#include "practice/frmPractice.h"
#include "practice/history/practicehistory.h"
#include "practice/practicemodule.h"
#include "runtime/forms/forms.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/historysamples.h"
#include "tests/support/language.h"
#include "tests/support/runtimetesting.h"
#include "tests/support/textsfit.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Where the main window stands at its design size, and its keys.
const QRect Owner(0, 0, 878, 465);
const QRect Keys(13, 336, 841, 84);

enum class History { Fresh, Notes, Intervals, Triads };

// A month of answers to every question of `choices`, each first missed by the key above, then
// found: Progress has each of its lines, and long ones (the weakest notes, the keys played for
// others, each family of intervals or quality of chords).
void writeHistory(const PracticeChoices &choices)
{
    PracticeHistory history(PracticeHistory::defaultPath(), HistorySamples::quick());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QList<Question> questions = choices.questions();
    for (int day = 0; day < 30; day += 3) {
        qint64 at = now - qint64(day) * 24 * 3600 * 1000 - 3600 * 1000;
        for (const Question &question : questions) {
            QList<int> others;
            for (const WrittenNote &note : question.others)
                others << note.midi;
            Answer answer;
            answer.asked = question;
            answer.mode = choices.mode;
            answer.input = Answer::Input::Midi;
            answer.at = at += 2000;
            answer.played = question.midi + 1;
            answer.otherKeys = SparseList<int>(others);
            answer.ms = 1500;
            history.record(answer);
            answer.at = at += 1000;
            answer.played = question.midi;
            answer.right = true;
            answer.attempt = 2;
            history.record(answer);
        }
    }
}

// Whether the progress view, made when first looked at, is in its tab and shown.
QScrollArea *progressArea(const QTabWidget *tabs)
{
    auto *area = tabs->widget(1)->findChild<QScrollArea *>();
    return area && area->isVisibleTo(tabs->window()) ? area : nullptr;
}

// The most height a window of that frame can have where it is: the screen's, or, where it is
// above or below the keys, the screen's on its side of them.
int roomHigh(const QRect &frame, const QRect &screen)
{
    if (frame.left() > Keys.right() || frame.right() < Keys.left() || frame.intersects(Keys))
        return screen.height();
    return frame.bottom() < Keys.top() ? Keys.top() - screen.top()
                                       : screen.bottom() - Keys.bottom();
}

} // namespace

// The practice window as it first appears beside the main window, on the screen this runs on
// (a 1920x1080 one, and a 1280x800 one), in every language, at the font sizes people choose:
// its Progress tab, looked at for the first time, shows whole, with a fresh history and with a
// month of answers that gives it every line it has. It scrolls only where the window, as high
// as the screen lets it be, still cannot show it all.
class TestProgressRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void progressShowsWhole_data();
    void progressShowsWhole();

private:
    QTemporaryDir m_home;
    FakeControls m_controls;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<frmPractice> m_window;
    QFont m_original;
};

void TestProgressRoom::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    FormsTesting::setLastUnloadedHandler([] {});
    m_original = QApplication::font();
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Sans")),
             "Noto Sans (fonts-noto-core) is needed to measure the desktop's font");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(screen.width() >= 1280 && screen.height() >= 800,
             qPrintable(QStringLiteral("a screen of %1x%2: run with a screen's size as "
                                       "QT_QPA_PLATFORM=offscreen:configfile=FILE")
                            .arg(screen.width())
                            .arg(screen.height())));
}

void TestProgressRoom::cleanup()
{
    while (Forms::count() > 0)
        Forms::item(Forms::count() - 1)->unload();
    m_window.reset();
    m_owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setFont(m_original);
}

void TestProgressRoom::progressShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<History>("history");
    const std::pair<History, const char *> histories[] = {{History::Fresh, "a fresh history"},
                                                          {History::Notes, "a month of notes"},
                                                          {History::Intervals, "of intervals"},
                                                          {History::Triads, "of triads"}};
    for (const QString &language : Language::all())
        for (const int size : {9, 14})
            for (const auto &[history, name] : histories)
                QTest::addRow("%s, Noto Sans %d, %s", qPrintable(language), size, name)
                    << language << size << history;
}

void TestProgressRoom::progressShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    QFETCH(History, history);
    const Language words(language);
    QVERIFY(words.loaded());
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(pointSize);
    QApplication::setFont(font);

    auto settings = std::make_unique<FakePracticeSettings>();
    PracticeChoices choices;
    if (history == History::Intervals)
        choices.subject = PracticeChoices::Subject::Intervals;
    if (history == History::Triads)
        choices.subject = PracticeChoices::Subject::Triads;
    settings->numbers[PracticeSetting::Subject] = int(choices.subject);
    QFile::remove(PracticeHistory::defaultPath());
    if (history != History::Fresh)
        writeHistory(choices);

    // The main window at its design size, at the screen's top left.
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("Solvario"));
    m_owner->resize(Owner.size());
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_owner->move(0, 0);
    m_window = std::make_unique<frmPractice>(
        [this](PracticeNotePlayed notePlayed) {
            return m_controls.createPracticePiano({}, std::move(notePlayed));
        },
        std::move(settings), QStringList{SOLVARIO_TEST_MODULE_DIR});
    m_window->open(m_owner.get(), Keys);
    PracticeDrill *drill = m_window->drill();
    QVERIFY(drill);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // As the learner sees it: the history read, the first question asked.
    QTRY_VERIFY(drill->widget()->isEnabled());

    auto *tabs = drill->widget()->findChild<QTabWidget *>();
    QVERIFY(tabs);
    // Where no place leaves them clear (a long language's least width on a small screen),
    // over as little of the keys as can be.
    const bool clear = !m_window->frameGeometry().intersects(Keys);
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(progressArea(tabs));
    const QScrollArea *area = progressArea(tabs);
    const QRect screen = m_window->screen()->availableGeometry();
    // Once the window has made what room it can: all the view holds, at the width it has, is
    // no higher than the view, and no scroll bar is left; or the window is as high as it can be
    // where it is.
    const auto settled = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const bool fits = area->widget()->heightForWidth(area->width()) <= area->height();
        const QRect frame = m_window->frameGeometry();
        return ((fits && !area->verticalScrollBar()->isVisible()) ||
                frame.height() >= roomHigh(frame, screen)) &&
               screen.contains(frame);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        settled(),
        qPrintable(QStringLiteral("Progress scrolls (it needs %1 pixels, has %2) in a window "
                                  "placed at %3,%4 %5x%6, though it could be %7 high there")
                       .arg(area->widget()->heightForWidth(area->width()))
                       .arg(area->height())
                       .arg(m_window->frameGeometry().x())
                       .arg(m_window->frameGeometry().y())
                       .arg(m_window->frameGeometry().width())
                       .arg(m_window->frameGeometry().height())
                       .arg(roomHigh(m_window->frameGeometry(), screen))),
        2000);
    // Made room for, the window is still whole on the screen, and clear of the keys if it was.
    QVERIFY2(screen.contains(m_window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())));
    QCOMPARE(!m_window->frameGeometry().intersects(Keys), clear);
    // Every text whole, Progress's longest lines with the rest.
    const QString why = TextsFit::firstCut(*m_window);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestProgressRoom)
#include "tst_progressroom.moc"
