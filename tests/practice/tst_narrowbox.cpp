// SPDX-License-Identifier: GPL-3.0-or-later
// The practice choices' boxes: as wide as their longest item, as a combo box that adjusts to its
// contents is, at every font and icon size, without making their pop-up list before it is
// opened.
#include "practice/view/narrowbox.h"

#include <QtTest>

class tst_NarrowBox : public QObject
{
    Q_OBJECT

private slots:
    void asWideAsAStockBoxFittingItsItems_data();
    void asWideAsAStockBoxFittingItsItems();
};

void tst_NarrowBox::asWideAsAStockBoxFittingItsItems_data()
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
    QTest::newRow("the longest item last")
        << 12 << false << QSize()
        << QStringList{QStringLiteral("Eine Note"), QStringLiteral("8 Noten nacheinander")};
    QTest::newRow("short items: a few characters")
        << 10 << false << QSize() << QStringList{QStringLiteral("C"), QStringLiteral("D")};
}

void tst_NarrowBox::asWideAsAStockBoxFittingItsItems()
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
    stock.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    stock.setMinimumContentsLength(NarrowBox::Characters);
    for (QComboBox *each : {static_cast<QComboBox *>(&box), &stock}) {
        if (iconSize.isValid())
            each->setIconSize(iconSize);
        each->addItems(items);
    }

    QCOMPARE(box.sizeHint(), stock.sizeHint());
    // Never narrower: a narrow window keeps every choice whole, and grows for it.
    QCOMPARE(box.minimumSizeHint(), stock.sizeHint());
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
