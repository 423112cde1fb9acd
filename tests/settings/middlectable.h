// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One table for both readers of the stored middle-C option, used by the pure conversions and
// by the real windows: the text as the store holds it (null: nothing stored), whether the
// keyboard is marked at start-up (default "0") and whether the dialog opens checked (default
// "1").

#include <QTest>

inline void addMiddleCRows()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("markedAtStartup");
    QTest::addColumn<bool>("checkedInDialog");
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("2") << "2" << true << true;
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("0.4") << "0.4" << true << false;
    QTest::newRow("0.5") << "0.5" << true << false;
    QTest::newRow("1.5") << "1.5" << true << true;
    QTest::newRow("40000") << "40000" << true << true;
    QTest::newRow("-40000") << "-40000" << true << true;
    QTest::newRow("abc") << "abc" << false << true;
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("missing") << QString() << false << true;
}
