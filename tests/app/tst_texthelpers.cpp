// SPDX-License-Identifier: GPL-3.0-or-later
// The text helpers of app/core: base64, SplitByDelimiter and the receive buffer's line view.
#include "app/core/apperror.h"
#include "app/core/base64.h"
#include "app/core/receivebuffer.h"
#include "app/core/textfuncs.h"

#include <QTest>

using Pieces = std::vector<std::string>;
// Both types are declared so they can serve as QTest data columns.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Pieces)

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void decodeBase64_data();
    void decodeBase64();
    void decodeBase64Fails_data();
    void decodeBase64Fails();
    void encodeBase64_data();
    void encodeBase64();
    void encodeThenDecodeEveryByte();

    void splitByDelimiter_data();
    void splitByDelimiter();

    void lineView_data();
    void lineView();
    void line0OfEmptyBufferFails();
};

void TestTextHelpers::decodeBase64_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("full group") << std::string("QUJD") << std::string("ABC");
    QTest::newRow("one pad") << std::string("QUI=") << std::string("AB");
    QTest::newRow("two pads") << std::string("QQ==") << std::string("A");
    // Two characters after a full group are dropped when unpadded but decoded when padded.
    QTest::newRow("incomplete group dropped") << std::string("QUJDRA") << std::string("ABC");
    QTest::newRow("incomplete group padded") << std::string("QUJDRA==") << std::string("ABCD");
    // Line breaks and blanks anywhere in the input are skipped.
    QTest::newRow("line breaks inside") << std::string("Q\r\nU\nJ\rD") << std::string("ABC");
    QTest::newRow("blanks around") << std::string(" \t\r\n QUJD \r\n") << std::string("ABC");
    // The explicit length 7 keeps the bytes after the NUL, and the literal is split so that "D" is
    // not read as another hex digit of "\x80".
    QTest::newRow("NUL and high bytes skipped") << std::string("Q\0U\xff"
                                                               "J\x80"
                                                               "D",
        7) << std::string("ABC");
    // Decoding stops at the first pad; everything after it, valid or not, is ignored.
    QTest::newRow("junk after first pad") << std::string("QUI=QUJDQUJD!!==") << std::string("AB");
    QTest::newRow("pad in first place ends data") << std::string("QUJD=QUJD") << std::string("ABC");
    // The lone "Q" before the pad makes no whole byte, so only the first group's bytes come out.
    QTest::newRow("pad in second place ends data")
        << std::string("QUJDQ=UJD") << std::string("ABC");
}

void TestTextHelpers::decodeBase64()
{
    QFETCH(std::string, input);
    QFETCH(std::string, expected);
    QCOMPARE(DecodeBase64Text(input), expected);
}

void TestTextHelpers::decodeBase64Fails_data()
{
    // Each input here decodes to no byte at all, which is reported as an error rather than
    // returned as an empty string.
    QTest::addColumn<std::string>("input");
    QTest::newRow("empty") << std::string();
    QTest::newRow("blanks and line breaks") << std::string("  \r\n\t ");
    QTest::newRow("two characters, no pad") << std::string("QQ");
    QTest::newRow("pad first") << std::string("=QUJD");
}

void TestTextHelpers::decodeBase64Fails()
{
    QFETCH(std::string, input);
    try {
        DecodeBase64Text(input);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        // Every failure row expects this one message.
        QCOMPARE(std::string(e.what()), std::string("Invalid stream operation"));
    }
}

void TestTextHelpers::encodeBase64_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("empty") << std::string() << std::string();
    QTest::newRow("one byte") << std::string("A") << std::string("QQ==");
    QTest::newRow("two bytes") << std::string("AB") << std::string("QUI=");
    QTest::newRow("three bytes") << std::string("ABC") << std::string("QUJD");
    QTest::newRow("high bits") << std::string("\xff\xfe\xfd") << std::string("//79");
}

void TestTextHelpers::encodeBase64()
{
    QFETCH(std::string, input);
    QFETCH(std::string, expected);
    QCOMPARE(EncodeBase64Text(input), expected);
}

void TestTextHelpers::encodeThenDecodeEveryByte()
{
    // Holds every byte value from 0 to 255 in order.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    const std::string record(404, 'x');
    const std::string encoded = EncodeBase64Text(record);
    // 404 bytes make 134 full groups of three with 2 left over, so 135 groups of four characters,
    // 540 in all, the last ending in one pad.
    QCOMPARE(encoded.size(), size_t(540));
    QVERIFY(encoded.ends_with("=") && !encoded.ends_with("=="));
    // Even at 540 characters the output carries no line breaks.
    QVERIFY(encoded.find_first_of("\r\n") == std::string::npos);
    // Lengths 1, 38, 75 and on up to 223 leave remainders 1, 2 and 0 modulo 3 in turn, so every
    // padding case is round-tripped.
    for (size_t len = 1; len <= all.size(); len += 37)
        QCOMPARE(DecodeBase64Text(EncodeBase64Text(all.substr(0, len))), all.substr(0, len));
}

void TestTextHelpers::splitByDelimiter_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("delimiter");
    // Going by the rows, 0 means no limit, a positive limit caps the count with the last piece
    // holding the rest, and a negative limit gives no pieces.
    QTest::addColumn<int>("limit");
    QTest::addColumn<Pieces>("expected");
    QTest::newRow("empty text") << std::string() << std::string(",") << 0 << Pieces {};
    QTest::newRow("negative limit") << std::string("a,b") << std::string(",") << -1 << Pieces {};
    QTest::newRow("empty delimiter")
        << std::string("a,b") << std::string() << 0 << Pieces { "a,b" };
    QTest::newRow("two names") << std::string("COM1,COM4") << std::string(",") << 0
                               << Pieces { "COM1", "COM4" };
    QTest::newRow("empty middle piece")
        << std::string("COM1,,COM4") << std::string(",") << 0 << Pieces { "COM1", "", "COM4" };
    // A delimiter at the very end adds no empty piece, which is also why "," alone gives only the
    // empty piece before it.
    QTest::newRow("trailing delimiter adds nothing")
        << std::string("COM1,") << std::string(",") << 0 << Pieces { "COM1" };
    QTest::newRow("leading delimiter")
        << std::string(",COM1") << std::string(",") << 0 << Pieces { "", "COM1" };
    QTest::newRow("only the delimiter")
        << std::string(",") << std::string(",") << 0 << Pieces { "" };
    QTest::newRow("pieces not trimmed")
        << std::string(" a , b") << std::string(",") << 0 << Pieces { " a ", " b" };
    QTest::newRow("limit keeps the rest")
        << std::string("a,b,c,d") << std::string(",") << 2 << Pieces { "a", "b,c,d" };
    QTest::newRow("long delimiter")
        << std::string("a::b::c") << std::string("::") << 0 << Pieces { "a", "b", "c" };
    // The explicit length puts a NUL inside the text; splitting ends there, so ",c" after it is
    // dropped.
    QTest::newRow("stops at NUL") << std::string("a,b\0,c", 6) << std::string(",") << 0
                                  << Pieces { "a", "b" };
}

void TestTextHelpers::splitByDelimiter()
{
    QFETCH(std::string, text);
    QFETCH(std::string, delimiter);
    QFETCH(int, limit);
    QFETCH(Pieces, expected);
    QCOMPARE(SplitByDelimiter(text, delimiter, limit), expected);
}

void TestTextHelpers::lineView_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<std::string>("firstLine");
    // Going by the rows, CR LF and LF CR each count as one break, a lone CR or LF as one, and a
    // break at the very end starts no further line.
    QTest::newRow("abc") << std::string("abc") << 1 << std::string("abc");
    QTest::newRow("abc CR LF") << std::string("abc\r\n") << 1 << std::string("abc");
    QTest::newRow("abc CR LF x") << std::string("abc\r\nx") << 2 << std::string("abc");
    QTest::newRow("CR LF alone") << std::string("\r\n") << 1 << std::string();
    QTest::newRow("CR CR") << std::string("\r\r") << 2 << std::string();
    QTest::newRow("LF CR") << std::string("\n\r") << 1 << std::string();
    QTest::newRow("LF LF") << std::string("\n\n") << 2 << std::string();
    // CR LF then a lone CR give two breaks, so the lines are "a", "" and "b".
    QTest::newRow("CR LF CR") << std::string("a\r\n\rb") << 3 << std::string("a");
    QTest::newRow("bare LF then text")
        << std::string("rec\nmore\r\nlast") << 3 << std::string("rec");
}

void TestTextHelpers::lineView()
{
    QFETCH(std::string, text);
    QFETCH(int, lines);
    QFETCH(std::string, firstLine);
    ReceiveBuffer buffer;
    buffer.setText(text);
    // setText keeps the text unchanged; only the line view splits it.
    QCOMPARE(buffer.text(), text);
    QCOMPARE(buffer.lineCount(), lines);
    QCOMPARE(buffer.line0(), firstLine);
}

void TestTextHelpers::line0OfEmptyBufferFails()
{
    ReceiveBuffer buffer;
    QCOMPARE(buffer.lineCount(), 0);
    QVERIFY_THROWS_EXCEPTION(AppError, buffer.line0());
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
