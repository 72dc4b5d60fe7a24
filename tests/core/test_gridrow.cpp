#include "core/gridrow.h"
#include "core/routines.h"
#include "core/win1252.h"

#include <gtest/gtest.h>
#include <numeric>

// A row keeps every cell exactly, whatever its characters, its length or its place.
TEST(GridRowTest, KeepsEveryCellExactly) {
    const QString withZero = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const QStringList cells = {"", "Forlì", QString(70000, u'x'), withZero, "𝄞 € Ł фото", "", "ultima"};
    const GridRow row(cells);
    EXPECT_EQ(row.size(), cells.size());
    EXPECT_EQ(row.cells(), cells);
    EXPECT_EQ(row.cellUtf8(1), QByteArray("Forl\xC3\xAC"));
    EXPECT_EQ(row.cell(7), QString());
    EXPECT_EQ(row.cell(-1), QString());
    EXPECT_EQ(GridRow().size(), 0);
    EXPECT_EQ(GridRow().cell(0), QString());
    EXPECT_EQ(row.with(1, u"Cesena").cells(), (QStringList{"", "Cesena", QString(70000, u'x'), withZero, "𝄞 € Ł фото", "", "ultima"}));
    EXPECT_EQ(GridRow().with(2, u"z").cells(), (QStringList{"", "", "z"}));
    GridRow::Builder b;
    b.add(u"uno");
    b.add(u"");
    const GridRow first = b.take();
    b.add(u"due");
    EXPECT_EQ(first.cells(), (QStringList{"uno", ""}));
    EXPECT_EQ(b.take().cells(), QStringList{"due"});
}

// A field's bytes go into the row as the trimmed text of the field would: the same cell whatever
// the blanks, control bytes and Windows-1252 letters.
TEST(GridRowTest, AFieldsBytesBecomeItsTrimmedText) {
    const QByteArray fields[] = {
        "", "   ", "\t\x01 a b \x1F", "\x80 \xE0 \x9F\xFF", QByteArray("x\0y", 3), "Forl\xEC  ", QByteArray(255, 'z'),
    };
    GridRow::Builder b;
    QStringList expected;
    for (const QByteArray& f : fields) {
        b.addWin1252Trimmed(f);
        expected << Trim(fromWin1252(f));
    }
    b.add(u"dopo");
    expected << "dopo";
    // Joined fields read as their trimmed texts joined by a blank, empty ones included.
    b.addWin1252Joined({" 47121 ", "", "Forl\xEC\t", " FC"});
    expected << QString::fromUtf8("47121  Forlì FC");
    b.addWin1252Joined({"   "});
    expected << "";
    for (qint64 n : {qint64(0), qint64(7), qint64(-12), qint64(9876543210)}) {
        b.addNumber(n);
        expected << QString::number(n);
    }
    EXPECT_EQ(b.take().cells(), expected);
    EXPECT_EQ(expected[3], QString::fromUtf8("€ à Ÿÿ"));
}

// Texts of every length up to three words, plain or with a letter beyond ASCII at any place: the
// words copied whole and the bytes through the table give the same cell.
TEST(GridRowTest, AFieldOfAnyLengthWithAnAccentAnywhereBecomesItsText) {
    GridRow::Builder b;
    QStringList expected;
    for (int length = 1; length <= 24; ++length) {
        for (int accent = -1; accent < length; ++accent) {
            QByteArray field(length, 'a');
            for (int i = 0; i < length; ++i) field[i] = char('a' + i);
            if (accent >= 0) field[accent] = '\xE8';
            b.addWin1252Trimmed(field);
            expected << fromWin1252(field);
        }
    }
    EXPECT_EQ(b.take().cells(), expected);
}

// Rows built together are packed side by side: each stays whole after its builder is gone, across
// the blocks' boundaries and when one row is larger than any block.
TEST(GridRowTest, PackedRowsOutliveTheirBuilder) {
    const QString large(600000, u'è');
    std::vector<GridRow> rows;
    {
        GridRow::Builder b;
        for (int i = 0; i < 30000; ++i) {
            b.add(QString::number(i));
            b.add(i == 20000 ? large : QStringLiteral("riga"));
            rows.push_back(b.take());
        }
    }
    int wrong = 0;
    for (int i = 0; i < 30000; ++i) {
        const QStringList expected{QString::number(i), i == 20000 ? large : QStringLiteral("riga")};
        if (rows[size_t(i)].cells() != expected) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(rows[20000].with(0, u"nuova").cell(1), large);
}

// A refill in place: the rows of a few megabytes dropped while a reuse lasts give their blocks to
// the rows made next, and a row still held keeps its cells, whatever is written after it.
// The rows of a grid are written in place, across blocks and past the largest one; emptied and
// written again over the same memory, reordered, with one row replaced or moved away whole, each
// row reads back the cells it was given.
TEST(GridRowsTest, RowsReadBackWholeAcrossRefillsReorderingAndReplacing) {
    const QString large(2500000, u'è');   // more than a block, and ends past 64 KiB
    GridRows rows;
    const auto fill = [&](const QString& tag, int count) {
        rows.clear();
        for (int i = 0; i < count; ++i) {
            rows.addNumber(i);
            rows.addWin1252Trimmed(" riga\xE8 ");
            rows.add(i == count / 2 ? large : tag);
            rows.endRow();
        }
        rows.releaseSpare();
    };
    const auto expected = [&](const QString& tag, int count, int i) {
        return QStringList{QString::number(i), QString::fromUtf8("rigaè"), i == count / 2 ? large : tag};
    };
    const auto wrongRows = [&](const QString& tag, int count, const auto& rowOf) {
        int wrong = 0;
        for (int r = 0; r < count; ++r)
            if (rows.row(r).cells() != expected(tag, count, rowOf(r))) ++wrong;
        return wrong;
    };
    fill("prima", 60000);
    ASSERT_EQ(rows.size(), 60000);
    EXPECT_EQ(wrongRows("prima", 60000, [](int r) { return r; }), 0);
    fill("dopo", 20000);
    ASSERT_EQ(rows.size(), 20000);
    EXPECT_EQ(wrongRows("dopo", 20000, [](int r) { return r; }), 0);

    std::vector<int> reversed(20000);
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    rows.reorder(reversed);
    EXPECT_EQ(wrongRows("dopo", 20000, [](int r) { return 19999 - r; }), 0);

    rows.add(u"nuova");
    rows.addUtf8(rows.row(5).cellUtf8(0));
    rows.endRowAt(5);
    EXPECT_EQ(rows.row(5).cells(), (QStringList{"nuova", "19994"}));
    EXPECT_EQ(rows.row(6).cells(), expected("dopo", 20000, 19993));
    rows.addEmptyRows(2);
    EXPECT_EQ(rows.size(), 20002);
    EXPECT_EQ(rows.row(20001).size(), 0);
    EXPECT_EQ(rows.row(20001).cell(0), QString());

    const GridRows moved = std::move(rows);
    EXPECT_EQ(moved.row(0).cells(), expected("dopo", 20000, 19999));
    EXPECT_EQ(moved.row(9999).cell(2), large);
}

// Rows written apart in parts, each into blocks shared out of the memory of the rows before, join
// in order. A part whose numbers count from one is numbered on where its rows stand, also rows
// whose cells end just short of 64 KiB and rows past it, and writing goes on after the join.
TEST(GridRowsTest, PartsWrittenApartJoinInOrderNumberedOn) {
    const auto big = [](int bytes) { return QString(bytes, u'x'); };
    // The second cell of each row of the part: short ones, then ones whose ends come close to
    // 16 bits, then one past them.
    const QStringList texts = {u"uno"_qs, big(65530), big(65532), big(65534), u"è"_qs, big(70000), u"ultima"_qs};
    GridRows first;
    for (int i = 0; i < 20000; ++i) {
        first.addNumber(i);
        first.add(u"riempitivo di un blocco e dell'altro"_qs);
        first.endRow();
    }
    first.clear();
    const size_t before = first.blockBytes();
    GridRows second = first.takeBlocks(before / 2);
    EXPECT_GE(second.blockBytes(), before / 2);
    EXPECT_EQ(first.blockBytes() + second.blockBytes(), before);

    for (int i = 1; i <= 3; ++i) {
        first.addNumber(i);
        first.add(u"prima"_qs);
        first.endRow();
    }
    for (int i = 0; i < texts.size(); ++i) {
        second.addNumberWithRoom(i + 1, 4);
        second.add(texts[i]);
        second.addUtf8("fine");
        second.endRow();
    }
    first.append(std::move(second), 998);
    first.add(u"dopo"_qs);
    first.endRow();
    ASSERT_EQ(first.size(), 3 + int(texts.size()) + 1);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(first.row(r).cells(), (QStringList{QString::number(r + 1), u"prima"_qs}));
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first.row(3 + i).cells(), (QStringList{QString::number(999 + i), texts[i], u"fine"_qs}));
    }
    EXPECT_EQ(first.row(first.size() - 1).cells(), QStringList{u"dopo"_qs});

    // A part numbered already joins as it is; the memory of both serves the next fill.
    GridRows third;
    third.addNumber(42);
    third.endRow();
    first.append(std::move(third));
    EXPECT_EQ(first.row(first.size() - 1).cells(), QStringList{u"42"_qs});
    first.clear();
    for (int i = 0; i < 30000; ++i) {
        first.addNumber(i);
        first.add(u"di nuovo"_qs);
        first.endRow();
    }
    int wrong = 0;
    for (int r = 0; r < first.size(); ++r) wrong += first.row(r).cells() != QStringList{QString::number(r), u"di nuovo"_qs};
    EXPECT_EQ(wrong, 0);
}
