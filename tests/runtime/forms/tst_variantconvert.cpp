// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/runtimeerror.h"
#include "runtime/forms/variantconvert.h"

#include <QTest>

// Checks the conversion of variants to 32-bit numbers and of numbers to 16-bit ones, including the
// errors raised when a value does not fit or is not a number. The rows for toLong hold a value,
// the expected result and an error number, where 0 means success; the expected result is not
// looked at when an error is raised. The rows for toInteger lie on and just past the two limits.
class TestVariantConvert : public QObject
{
    Q_OBJECT

private slots:
    void toLongConvertsOrRaises_data();
    void toLongConvertsOrRaises();
    void toIntegerKeepsSixteenBits_data();
    void toIntegerKeepsSixteenBits();
};

void TestVariantConvert::toLongConvertsOrRaises_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error"); // 0: no error

    QTest::newRow("empty") << QVariant() << 0 << 0;
    QTest::newRow("int") << QVariant(60) << 60 << 0;
    // Has a type but no value, unlike the invalid variant of the first row; both convert to 0.
    QTest::newRow("int without a value") << QVariant(QMetaType::fromType<int>(), nullptr) << 0 << 0;
    QTest::newRow("largest int") << QVariant(2147483647) << 2147483647 << 0;
    QTest::newRow("negative int") << QVariant(-13) << -13 << 0;
    QTest::newRow("short") << QVariant::fromValue<qint16>(-32768) << -32768 << 0;
    QTest::newRow("short without a value")
        << QVariant(QMetaType::fromType<qint16>(), nullptr) << 0 << 0;
    QTest::newRow("largest") << QVariant(qint64(2147483647)) << 2147483647 << 0;
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type.
    QTest::newRow("smallest") << QVariant(qint64(-2147483647 - 1)) << (-2147483647 - 1) << 0;
    QTest::newRow("past largest") << QVariant(qint64(2147483648)) << 0
                                  << int(RuntimeError::Overflow);
    // Read as a signed 32-bit number, this would be -294967296 and wrongly seem to fit.
    QTest::newRow("unsigned past largest")
        << QVariant(quint32(4000000000u)) << 0 << int(RuntimeError::Overflow);
    // Each integer type is read as itself: a wrong width or sign would show here.
    QTest::newRow("char") << QVariant::fromValue<char>('A') << 65 << 0;
    QTest::newRow("signed char") << QVariant::fromValue<signed char>(-100) << -100 << 0;
    QTest::newRow("unsigned char") << QVariant::fromValue<unsigned char>(200) << 200 << 0;
    QTest::newRow("unsigned short") << QVariant::fromValue<quint16>(65535) << 65535 << 0;
    QTest::newRow("long") << QVariant::fromValue<long>(-70000) << -70000 << 0;
    QTest::newRow("unsigned int") << QVariant(quint32(2147483647u)) << 2147483647 << 0;
    // The low 32 bits of this value are all zero, so a conversion that cut it short would return 0
    // instead of raising.
    QTest::newRow("unsigned long past largest")
        << QVariant::fromValue<unsigned long>(1ul << 40) << 0 << int(RuntimeError::Overflow);
    QTest::newRow("unsigned long long") << QVariant::fromValue<quint64>(108) << 108 << 0;
    // Halves go to the even neighbour: 60.5 becomes 60 and 61.5 becomes 62. The text "2.5" below
    // becomes 2 by the same rule.
    QTest::newRow("double half to even down") << QVariant(60.5) << 60 << 0;
    QTest::newRow("double half to even up") << QVariant(61.5) << 62 << 0;
    QTest::newRow("double too big") << QVariant(3e10) << 0 << int(RuntimeError::Overflow);
    QTest::newRow("numeric text") << QVariant(QStringLiteral(" 61 ")) << 61 << 0;
    QTest::newRow("decimal text") << QVariant(QStringLiteral("2.5")) << 2 << 0;
    QTest::newRow("word") << QVariant(QStringLiteral("abc")) << 0
                          << int(RuntimeError::TypeMismatch);
    QTest::newRow("empty text") << QVariant(QString()) << 0 << int(RuntimeError::TypeMismatch);
    // True converts to -1, not 1.
    QTest::newRow("true") << QVariant(true) << -1 << 0;
    QTest::newRow("list") << QVariant(QVariantList{1}) << 0 << int(RuntimeError::TypeMismatch);
}

void TestVariantConvert::toLongConvertsOrRaises()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    QFETCH(int, error);
    try {
        const qint32 result = VariantConvert::toLong(value);
        // Reached only if nothing was raised, so a row that expects an error fails here.
        QCOMPARE(error, 0);
        QCOMPARE(result, expected);
    } catch (const RuntimeError &raised) {
        QCOMPARE(raised.number(), error);
    }
}

void TestVariantConvert::toIntegerKeepsSixteenBits_data()
{
    // Held as int, since the rows past the limits would not fit a qint16.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("largest") << 32767 << false;
    QTest::newRow("smallest") << -32768 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("past largest") << 32768 << true;
    QTest::newRow("past smallest") << -32769 << true;
}

void TestVariantConvert::toIntegerKeepsSixteenBits()
{
    QFETCH(int, value);
    QFETCH(bool, overflows);
    try {
        // For 32768 the call has to raise before anything is compared. If it returned the wrapped
        // value -32768, the comparison would pass and the next line would fail the row.
        QCOMPARE(VariantConvert::toInteger(value), static_cast<qint16>(value));
        QVERIFY(!overflows);
    } catch (const RuntimeError &raised) {
        QVERIFY(overflows);
        QCOMPARE(raised.number(), int(RuntimeError::Overflow));
    }
}

QTEST_GUILESS_MAIN(TestVariantConvert)
#include "tst_variantconvert.moc"
