// SPDX-License-Identifier: GPL-3.0-or-later
// The practice choices' boxes: as narrow as a combo box that adjusts to a few characters, at
// every font and icon size, without making their pop-up list before it is opened.
#include "practice/view/narrowbox.h"

#include <QtTest>

class tst_NarrowBox : public QObject
{
    Q_OBJECT

private slots:
    void sameHintsAsAStockNarrowBox_data();
    void sameHintsAsAStockNarrowBox();
};

void tst_NarrowBox::sameHintsAsAStockNarrowBox_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QStringList>("items");

    const QStringList choices{QStringLiteral("Find the key"), QStringLiteral("Name the note")};
    QTest::newRow("application font") << 0 << false << QSize() << choices;
    QTest::newRow("9 pt") << 9 << false << QSize() << choices;
    QTest::newRow("14 pt bold") << 14 << true << QSize() << choices;
    QTest::newRow("large icons") << 11 << false << QSize(40, 40) << choices;
    QTest::newRow("no items") << 10 << false << QSize() << QStringList();
    QTest::newRow("a long item")
        << 10 << false << QSize() << QStringList{QStringLiteral("Sharps and flats, up to four")};
}

void tst_NarrowBox::sameHintsAsAStockNarrowBox()
{
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(QSize, iconSize);
    QFETCH(QStringList, items);

    QWidget window;
    QFont font = window.font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    window.setFont(font);
    NarrowBox box(&window);
    QComboBox stock(&window);
    stock.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    stock.setMinimumContentsLength(NarrowBox::Characters);
    for (QComboBox *each : {static_cast<QComboBox *>(&box), &stock}) {
        if (iconSize.isValid())
            each->setIconSize(iconSize);
        each->addItems(items);
    }

    QCOMPARE(box.sizeHint(), stock.sizeHint());
    QCOMPARE(box.minimumSizeHint(), stock.minimumSizeHint());
    // Its list is made when first opened (or when given an icon size, which Qt's box makes it
    // for); the stock box made its own at once.
    const auto popups = [](const QComboBox &combo) {
        int count = 0;
        for (const QWidget *child : combo.findChildren<QWidget *>())
            count += child->windowType() == Qt::Popup;
        return count;
    };
    if (!iconSize.isValid())
        QCOMPARE(popups(box), 0);
    QCOMPARE(popups(stock), 1);
}

QTEST_MAIN(tst_NarrowBox)
#include "tst_narrowbox.moc"
