// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/practicechoices.h"
#include "practice/frmPractice.h"
#include "practice/history/practicehistory.h"
#include "practice/practicemodule.h"
#include "practice/practicemodes.h"
#include "runtime/forms/forms.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/runtimetesting.h"
#include "tests/support/textsfit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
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

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The practice window as it first appears beside the main window on the screen this runs on
// (a 1280x800 one), in every language: naming seventh chords, or triads, it is whole on the
// screen, and every button that names a chord is whole inside it.
class TestPracticeLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void chordsFitTheScreen_data();
    void chordsFitTheScreen();
    void notesMissedShowWhole_data();
    void notesMissedShowWhole();

private:
    QTemporaryDir m_home;
    FakeControls m_controls;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<frmPractice> m_window;
    QFont m_original;
};

void TestPracticeLayout::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    FormsTesting::setLastUnloadedHandler([] {});
    m_original = QApplication::font();
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Sans")),
             "Noto Sans (fonts-noto-core) is needed to measure the desktop's font");
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);
}

void TestPracticeLayout::cleanup()
{
    while (Forms::count() > 0)
        Forms::item(Forms::count() - 1)->unload();
    m_window.reset();
    m_owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPracticeLayout::chordsFitTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<PracticeChoices::Subject>("subject");
    QTest::addColumn<bool>("changed");
    for (const QString &language : Language::all()) {
        QTest::addRow("%s, seventh chords", qPrintable(language))
            << language << PracticeChoices::Subject::Sevenths << false;
        QTest::addRow("%s, triads", qPrintable(language))
            << language << PracticeChoices::Subject::Triads << false;
        QTest::addRow("%s, triads, then seventh chords chosen", qPrintable(language))
            << language << PracticeChoices::Subject::Triads << true;
    }
}

void TestPracticeLayout::chordsFitTheScreen()
{
    QFETCH(QString, language);
    QFETCH(PracticeChoices::Subject, subject);
    QFETCH(bool, changed);
    const Language words(language);
    QVERIFY(words.loaded());

    auto settings = std::make_unique<FakePracticeSettings>();
    settings->numbers[PracticeSetting::Subject] = int(subject);
    settings->numbers[PracticeSetting::Mode] = int(PracticeModes::Mode::NameTheNote);
    // Middle C and its neighbours, not the path, so that the chords are asked.
    settings->numbers[PracticeSetting::Notes] = 4;
    QFile::remove(PracticeHistory::defaultPath());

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
    QTRY_VERIFY(drill->widget()->isEnabled());
    // The module's buttons that name chords, by their class.
    QWidget *chords = nullptr;
    for (QWidget *each : drill->widget()->findChildren<QWidget *>())
        if (QByteArray(each->metaObject()->className()) == "ChordButtons")
            chords = each;
    QVERIFY(chords);
    QTRY_VERIFY(chords->isVisible());
    if (changed) {
        // Chosen while the window is open: the triads' box turned to the seventh chords.
        const QString sevenths = QCoreApplication::translate("ChoicesPanel", "Seventh chords");
        QComboBox *subjects = nullptr;
        for (QComboBox *box : drill->widget()->findChildren<QComboBox *>())
            if (box->findText(sevenths) >= 0)
                subjects = box;
        QVERIFY(subjects);
        subjects->setCurrentIndex(subjects->findText(sevenths));
        emit subjects->activated(subjects->currentIndex());
        QTRY_COMPARE_WITH_TIMEOUT(chords->findChildren<QPushButton *>().size(), 17, 1000);
    }
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(50);

    const QRect screen = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QVERIFY2(screen.contains(frame),
             qPrintable(QStringLiteral("the window at %1 on a screen of %2")
                            .arg(rect(frame), rect(screen))));
    // Each button whole in the window, none over another.
    const QList<QPushButton *> buttons = chords->findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    const QRect inside = m_window->rect();
    for (const QPushButton *button : buttons) {
        const QRect at(button->mapTo(m_window.get(), QPoint(0, 0)), button->size());
        QVERIFY2(inside.contains(at) && TextsFit::tooSmall(*button, button->text()).isEmpty(),
                 qPrintable(QStringLiteral("\"%1\" at %2 in a window of %3")
                                .arg(button->text(), rect(at), rect(inside))));
        for (const QPushButton *other : buttons)
            QVERIFY(other == button || !other->geometry().intersects(button->geometry()));
    }
    // Given the height its lines take at its width.
    QVERIFY2(chords->height() >= chords->heightForWidth(chords->width()),
             qPrintable(QStringLiteral("%1 high at %2 wide, needs %3")
                            .arg(chords->height())
                            .arg(chords->width())
                            .arg(chords->heightForWidth(chords->width()))));
    const QString why = TextsFit::firstCut(*chords);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The buttons ask no more width than the choices' column: where the room beside the main
    // window is narrow, they take more lines (in English, the window is then clear of the keys).
    const QWidget *choices = nullptr;
    for (QWidget *each : drill->widget()->findChildren<QWidget *>())
        if (QByteArray(each->metaObject()->className()) == "ChoicesPanel")
            choices = each;
    QVERIFY(choices);
    // Each column with what is around it: the choices' scrolling area, the drill's tabs.
    const QWidget *choicesColumn = choices->parentWidget()->parentWidget();
    const auto *tabs = drill->widget()->findChild<QTabWidget *>();
    QVERIFY(tabs);
    const int chordsColumn = chords->minimumSizeHint().width() + tabs->width() - chords->width();
    QVERIFY2(chordsColumn <= choicesColumn->minimumWidth(),
             qPrintable(QStringLiteral("the chord buttons' column at least %1 wide, the "
                                       "choices' %2")
                            .arg(chordsColumn)
                            .arg(choicesColumn->minimumWidth())));
    if (language == u"en")
        QVERIFY2(!frame.intersects(Keys), qPrintable(rect(frame)));
}

void TestPracticeLayout::notesMissedShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::all())
        QTest::newRow(qPrintable(language)) << language;
}

// A round's end, every note first missed: the staves of the notes missed show whole, at the
// window's own size.
void TestPracticeLayout::notesMissedShowWhole()
{
    QFETCH(QString, language);
    const Language words(language);
    QVERIFY(words.loaded());
    auto settings = std::make_unique<FakePracticeSettings>();
    settings->numbers[PracticeSetting::RoundLength] = 10;
    QFile::remove(PracticeHistory::defaultPath());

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
    QTRY_VERIFY(drill->widget()->isEnabled());

    const QString missedName = QCoreApplication::translate("DrillPage", "Notes missed");
    QWidget *staff = nullptr, *missed = nullptr;
    const auto find = [&] {
        for (QWidget *each : drill->widget()->findChildren<QWidget *>()) {
            if (QByteArray(each->metaObject()->className()) != "GrandStaffView")
                continue;
            (each->accessibleName() == missedName ? missed : staff) = each;
        }
    };
    find();
    QVERIFY(staff);
    // Each note asked: first the key above it, then its own, read from what the staff says
    // ("C4, MIDI 60").
    for (int i = 0; i < 10 && !missed; ++i) {
        const QString said = staff->accessibleDescription();
        const int midi = said.section(u' ', -1).toInt();
        QVERIFY2(midi > 0, qPrintable(said));
        drill->notePlayed(midi + 1, PracticeInput::Midi);
        drill->notePlayed(midi, PracticeInput::Midi);
        // The next note (which may be the same one again), or the round's end.
        QTest::qWaitFor([&] { return staff->accessibleDescription() != said || (find(), missed); },
                        1500);
        find();
    }
    QTRY_VERIFY(missed && missed->isVisible());
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto *area = qobject_cast<QScrollArea *>(missed->parentWidget()->parentWidget());
    QVERIFY(area);
    const int bar = area->horizontalScrollBar()->isVisible() ? area->horizontalScrollBar()->height()
                                                             : 0;
    QVERIFY2(area->height() - bar >= missed->minimumSizeHint().height(),
             qPrintable(QStringLiteral("the staves of the notes missed %1 high in a window of "
                                       "%2, where they need %3")
                            .arg(area->height() - bar)
                            .arg(rect(m_window->frameGeometry()))
                            .arg(missed->minimumSizeHint().height())));
    QVERIFY(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
}

QTEST_MAIN(TestPracticeLayout)
#include "tst_practicelayout.moc"
