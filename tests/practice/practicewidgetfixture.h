// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecontroller.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/practicewindowtesting.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

/// The practice widget as the tests of the drill in it use it: on a piano that only records,
/// with choices in memory and a history file of each test's own, in English (its counts:
/// "1 note", "2 notes"). Each test makes the widget it needs; it goes at the test's end.
class PracticeWidgetFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        m_settings = {};
        // A range of both staves with two ledger lines, as the drill began; the path has tests
        // of its own.
        m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Range);
        m_historyPath = m_home.filePath(
            QStringLiteral("data-%1/practice.sqlite").arg(QTest::currentTestFunction()));
        QDir(QFileInfo(m_historyPath).absolutePath()).removeRecursively();
        m_piano.calls.clear();
    }
    void cleanup() { m_widget.reset(); }

protected:
    std::unique_ptr<QWidget> make(quint32 seed = 11,
                                  PracticeHistory::Reading reading = PracticeHistory::Reading::Now,
                                  PracticeHistory::Timing timing = {})
    {
        // The next note at once: the wait is for the learner's eyes, not the test's.
        m_controller = PracticeController::create(
            &m_piano, &m_settings,
            std::make_unique<PracticeHistory>(m_historyPath, timing, reading), seed, 0, nullptr);
        std::unique_ptr<QWidget> widget(m_controller->widget());
        widget->resize(540, 560);
        return widget;
    }
    const DrillSession &session() const { return m_controller->session(); }
    void play(int note) { m_controller->notePlayed(note, PracticeInput::Mouse); }
    // The MIDI number the note to find says it is.
    int asked() const
    {
        auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^([A-G][#b]?-?\\d), MIDI (\\d+)$"))
                .match(staff->accessibleDescription());
        return match.hasMatch() ? match.captured(2).toInt() : -1;
    }
    QString score() const
    {
        QLabel *label = labelDescribed(*m_widget, QStringLiteral("Score"));
        return label ? label->text() : QString();
    }
    QComboBox *boxNamed(const QString &name) const { return ::boxNamed(*m_widget, name); }

    const Language m_english{QStringLiteral("en")};
    QTemporaryDir m_home;
    QString m_historyPath;
    RecordingPiano m_piano;
    FakePracticeSettings m_settings;
    std::unique_ptr<QWidget> m_widget;
    PracticeController *m_controller = nullptr; // goes with the widget
};
