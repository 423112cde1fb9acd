// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/practicechoices.h"
#include "practice/frmPractice.h"
#include "practice/practicemodule.h"
#include "practice/practiceplacement.h"
#include "runtime/forms/forms.h"
#include "tests/support/accesskeys.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/runtimetesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Why a control does not show its text whole at the size the window gave it, or nothing. A
// label that wraps needs the height its lines take at its width; anything else its size hint.
QString cutOff(const QWidget &widget)
{
    QString text;
    QSize needed = widget.sizeHint();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        text = label->text();
        if (label->wordWrap() && label->hasHeightForWidth())
            needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        text = button->text();
        // A push button's text and the style's margins, rather than the least width the style
        // would give any button.
        if (qobject_cast<const QPushButton *>(button))
            needed.setWidth(
                std::min(needed.width(),
                         button->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) +
                             2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)));
    } else if (const auto *box = qobject_cast<const QComboBox *>(&widget)) {
        // Every item whole, not only the one shown: the box is as wide as its longest.
        text = box->currentText();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        for (int item = 0; item < box->count(); ++item) {
            const QSize contents(box->fontMetrics().boundingRect(box->itemText(item)).width(),
                                 box->fontMetrics().height());
            const int width =
                box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
            if (width > needed.width() || (item == 0 && width > box->width())) {
                needed.setWidth(width);
                text = box->itemText(item);
            }
        }
    }
    if (text.isEmpty() || (needed.width() <= widget.width() && needed.height() <= widget.height()))
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(widget.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget.width())
        .arg(widget.height());
}

// Every text the window shows now, and each tab's title, whole; nothing wider than the window.
QString firstCutOff(const QWidget &window)
{
    // A page made as its tab is first chosen shows once the events queued for it are handled.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const QString why = cutOff(*widget); !why.isEmpty())
            return why;
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->tabRect(tab).width() <
                    tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab).remove(u'&')))
                    return QStringLiteral("tab \"%1\" is cut").arg(tabs->tabText(tab));
            }
        }
        // The choices scroll up and down, never sideways.
        if (const auto *area = qobject_cast<const QScrollArea *>(widget)) {
            if (area->widget() &&
                area->widget()->minimumSizeHint().width() > area->viewport()->width())
                return QStringLiteral("%1 needs to scroll sideways").arg(area->objectName());
        }
    }
    return {};
}

// Whether the progress view, made when first looked at, is in its tab and shown.
bool progressShown(const QTabWidget *tabs)
{
    const auto *area = tabs->widget(1)->findChild<QScrollArea *>();
    return area && area->isVisibleTo(tabs->window());
}

// Every access key the window offers now: its buttons', its labels' (for the box beside each)
// and its tabs'.
QString accessKeysClash(const QWidget &window)
{
    QStringList texts;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            texts << label->text();
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab);
    }
    return AccessKeys::clash(window.windowTitle(), texts);
}

} // namespace

// The practice window in every language the program speaks, at the font sizes people choose:
// at its least size, side by side and one part above the other, it still fits a small laptop's
// screen, and every label, button, box and tab shows its text whole, on the drill, the progress
// view and a round's summary; what is shown at once has an access key each.
class TestPracticeTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsShowWhole_data();
    void textsShowWhole();
    void progressShowsWholeInTheWindowAsPlaced_data();
    void progressShowsWholeInTheWindowAsPlaced();

private:
    int asked() const;
    PracticeDrill *openWindow(std::unique_ptr<FakePracticeSettings> settings);

    QTemporaryDir m_home;
    FakeControls m_controls;
    std::unique_ptr<frmPractice> m_window;
    QFont m_original;
};

void TestPracticeTextsFit::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    FormsTesting::setLastUnloadedHandler([] {});
    m_original = QApplication::font();
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Sans")),
             "Noto Sans (fonts-noto-core) is needed to measure the desktop's font");
}

void TestPracticeTextsFit::cleanup()
{
    while (Forms::count() > 0)
        Forms::item(Forms::count() - 1)->unload();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setFont(m_original);
}

int TestPracticeTextsFit::asked() const
{
    QWidget *staff = m_window->drillWidget()->findChild<QWidget *>(QStringLiteral("noteToFind"));
    // The number after "MIDI", whatever comma the language writes before it ("、MIDI 60").
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("MIDI (\\d+)$")).match(staff->accessibleDescription());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

PracticeDrill *TestPracticeTextsFit::openWindow(std::unique_ptr<FakePracticeSettings> settings)
{
    m_window = std::make_unique<frmPractice>(
        [this](PracticeNotePlayed notePlayed) {
            return m_controls.createPracticePiano({}, std::move(notePlayed));
        },
        std::move(settings), QStringList{SOLVARIO_TEST_MODULE_DIR});
    m_window->open(nullptr, {});
    PracticeDrill *drill = m_window->drill();
    // Laid out as the learner sees it: the history read, the first note asked.
    if (drill && !QTest::qWaitFor([drill] { return drill->widget()->isEnabled(); }))
        return nullptr;
    return drill;
}

void TestPracticeTextsFit::textsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("rangeNamedInAKey");
    for (const QString &language : Language::all()) {
        for (int size = 9; size <= 14; ++size) {
            QTest::addRow("%s, Noto Sans %d, the path", qPrintable(language), size)
                << language << size << false;
            // The other rows of choices: a range on each staff, names asked with sharps and
            // flats, in a key, eight notes at once.
            QTest::addRow("%s, Noto Sans %d, a range named in a key", qPrintable(language), size)
                << language << size << true;
        }
    }
}

void TestPracticeTextsFit::textsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    QFETCH(bool, rangeNamedInAKey);
    const Language words(language);
    QVERIFY(words.loaded());
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Noto Sans"));

    auto settings = std::make_unique<FakePracticeSettings>();
    settings->numbers[PracticeSetting::RoundLength] = 10;
    if (rangeNamedInAKey) {
        settings->numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Range);
        settings->numbers[PracticeSetting::Mode] = int(PracticeChoices::Mode::NameTheNote);
        settings->numbers[PracticeSetting::Accidentals] = 3; // sharps and flats
        settings->numbers[PracticeSetting::KeySignature] = 5;
        settings->numbers[PracticeSetting::NotesAtOnce] = 8;
    }
    PracticeDrill *drill = openWindow(std::move(settings));
    QVERIFY(drill);
    auto *tabs = drill->widget()->findChild<QTabWidget *>();
    QVERIFY(tabs);
    // The progress view, made when first looked at, is there for every size asked below.
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(progressShown(tabs));
    tabs->setCurrentIndex(0);

    // A 1280x800 screen, less the panel along its edge and the window's frame: the window
    // fits it side by side, or one part above the other.
    const QSize screen(1280 - 16, 800 - 48 - 40);
    QStringList tooLarge;
    for (const Qt::Orientation arrangement : {Qt::Horizontal, Qt::Vertical}) {
        const QSize least = drill->sizes(arrangement).first;
        drill->arrange(arrangement);
        m_window->resize(least);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            const QString why = firstCutOff(*m_window);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            const QString keys = accessKeysClash(*m_window);
            QVERIFY2(keys.isEmpty(), qPrintable(keys));
        }
        tabs->setCurrentIndex(0);
        if (least.width() > screen.width() || least.height() > screen.height())
            tooLarge << QStringLiteral("%1x%2").arg(least.width()).arg(least.height());
    }
    QVERIFY2(tooLarge.size() < 2, qPrintable(tooLarge.join(QStringLiteral(" and "))));

    // Wider than its least, one part above the other, the window may be lower: the texts wrap
    // into fewer lines. Beside the main window on a 1280x800 screen, and at once wider: the
    // window can be made that low, and still shows every text whole.
    const QSize tall = drill->sizes(Qt::Vertical).first;
    for (const int beside : {1280 - 878 - 2, 640}) {
        const int width = std::max(beside, tall.width());
        const int low = drill->leastHeightAt(Qt::Vertical, width);
        QVERIFY2(low <= tall.height(), qPrintable(QStringLiteral("%1 at %2, least %3x%4").arg(low).arg(width).arg(tall.width()).arg(tall.height())));
        drill->arrange(Qt::Vertical);
        m_window->resize(width, m_window->height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Once laid out at that width (each layer of the window hears of it in turn).
        const auto madeThatLow = [&] {
            m_window->resize(width, low);
            return m_window->size();
        };
        QTRY_COMPARE(madeThatLow(), QSize(width, low));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            const QString why = firstCutOff(*m_window);
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("%1 wide: %2").arg(width).arg(why)));
        }
        tabs->setCurrentIndex(0);
    }

    // A round played through, wrong first each time: the summary names every note missed.
    if (rangeNamedInAKey)
        return; // answered by name, not on the keys
    for (int answer = 0; answer < 10; ++answer) {
        const int note = asked();
        QVERIFY(note > 0);
        m_controls.pianoLog->play(note + 1, PracticeInput::Midi);
        m_controls.pianoLog->play(note, PracticeInput::Midi);
    }
    const QString why = firstCutOff(*m_window);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QString keys = accessKeysClash(*m_window);
    QVERIFY2(keys.isEmpty(), qPrintable(keys));
}

void TestPracticeTextsFit::progressShowsWholeInTheWindowAsPlaced_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("screen");
    for (const QString &language : Language::all())
        for (int size = 9; size <= 14; size += 5)
            for (const QSize screen : {QSize(1920, 1080), QSize(1280, 800)})
                QTest::addRow("%s, Noto Sans %d, %dx%d", qPrintable(language), size,
                              screen.width(), screen.height())
                    << language << size << screen;
}

void TestPracticeTextsFit::progressShowsWholeInTheWindowAsPlaced()
{
    // The window where it first appears, beside or above the main window (as it is at its
    // design size) on a screen of that size less its panel; then its progress looked at.
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    QFETCH(QSize, screen);
    const Language words(language);
    QVERIFY(words.loaded());
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    PracticeDrill *drill = openWindow(std::make_unique<FakePracticeSettings>());
    QVERIFY(drill);
    const auto sizes = [drill](Qt::Orientation arrangement) {
        const auto [least, preferred] = drill->sizes(arrangement);
        return PracticePlacement::Sizes{
            least, preferred,
            [drill, arrangement](int width) { return drill->leastHeightAt(arrangement, width); }};
    };
    const QRect owner(0, 0, 878, 465), keyboard(13, 336, 841, 84);
    const PracticePlacement::Place place =
        PracticePlacement::place(sizes(Qt::Horizontal), sizes(Qt::Vertical), owner, keyboard,
                                 QRect(QPoint(0, 0), screen - QSize(0, 48)));
    drill->arrange(place.arrangement);
    // Once laid out in that arrangement (each layer of the window hears of it in turn).
    const auto placed = [&] {
        m_window->resize(place.frame.size());
        return m_window->size();
    };
    QTRY_COMPARE(placed(), place.frame.size());
    // Held at that size: the window that makes room for the progress view where the screen
    // has it is tst_progressroom's.
    m_window->setMaximumSize(place.frame.size());
    auto *tabs = drill->widget()->findChild<QTabWidget *>();
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(progressShown(tabs)); // made when first looked at, shown once laid out
    const QString why = firstCutOff(*m_window);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Where it was placed, the progress view needs no more room than the drill did.
    const QSize least = drill->sizes(place.arrangement).first;
    QVERIFY2(least.width() <= place.frame.width() && least.height() <= place.frame.height(),
             qPrintable(QStringLiteral("placed %1x%2, needs %3x%4 for the progress")
                            .arg(place.frame.width())
                            .arg(place.frame.height())
                            .arg(least.width())
                            .arg(least.height())));
}

QTEST_MAIN(TestPracticeTextsFit)
#include "tst_practicetextsfit.moc"
