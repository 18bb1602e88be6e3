// The INI text the settings store reads and writes, without files: names, values and whole
// files, in tables of the text QSettings writes and reads.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "platform/qt/IniCodec.h"

namespace zibo::ini {
namespace {

// Each name round-trips through EscapeName and UnescapeName. A space becomes %20, and letters,
// digits, "_", "-" and "." stay as they are. A code point below 0x100 becomes two hex digits, as é
// (UTF-8 C3 A9) becomes %E9. A higher one becomes %U and four digits, and one beyond the 16-bit
// range becomes its UTF-16 surrogate pair, %UD83D%UDE00.
TEST(IniCodecTest, NamesArePercentEscapedBothWays) {
    struct Case {
        const char* name;
        const char* escaped;
    };
    for (const Case c : {Case{"Top Scores", "Top%20Scores"},
                         {"Score_1-a.b", "Score_1-a.b"},
                         {"a/b", "a%2Fb"},
                         {"x=y;z", "x%3Dy%3Bz"},
                         {"caf\xC3\xA9", "caf%E9"},
                         {"\xE2\x82\xAC", "%U20AC"},
                         {"\xF0\x9F\x98\x80", "%UD83D%UDE00"},
                         {"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeName(c.name), c.escaped);
        EXPECT_EQ(UnescapeName(c.escaped), c.name);
    }
}

// These are names another writer may have put in the file, so only reading is checked. A backslash
// reads as a slash, a broken percent escape is kept literally, lower-case hex after %U is
// accepted, and an invalid UTF-8 byte becomes U+FFFD (EF BF BD).
TEST(IniCodecTest, NamesWrittenByOthersReadAsQSettingsReadsThem) {
    struct Case {
        const char* raw;
        const char* name;
    };
    for (const Case c : {Case{"a\\b", "a/b"},
                         {"%zz%2", "%zz%2"},
                         {"%U00e9", "\xC3\xA9"},
                         {"Top Scores", "Top Scores"},
                         {"bad\xFF", "bad\xEF\xBF\xBD"}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(UnescapeName(c.raw), c.name);
    }
}

// The empty section is written as [General]. A section literally named General, in any case, gets
// a leading "%" so it cannot be taken for the empty one.
TEST(IniCodecTest, SectionHeaders) {
    struct Case {
        const char* section;
        const char* header;
    };
    for (const Case c : {Case{"", "[General]"},
                         {"General", "[%General]"},
                         {"gEnErAl", "[%gEnErAl]"},
                         {"Top Scores", "[Top%20Scores]"}}) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(HeaderOfSection(c.section), c.header);
        EXPECT_EQ(SectionOfHeader(c.header), c.section);
    }
    // Headers only read.
    for (const Case c : {Case{"", "[general]"}, {"", "[ ]"}, {"Top Scores", "[ Top%20Scores ]x"}}) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(SectionOfHeader(c.header), c.section);
    }
}

TEST(IniCodecTest, ValuesAreWrittenAsQSettingsWritesThem) {
    struct Case {
        std::string value;
        const char* stored;
    };
    // Control characters become backslash escapes, and quotes and backslashes are escaped too. A
    // value with ";", ",", "=" or a blank at either end is quoted, and a leading "@" is doubled. A
    // character after \0 or a \x escape is itself escaped when it could extend that escape: "7"
    // becomes \x37 because \07 would read as octal, as \101 does below. "a" becomes \x61 as a hex
    // digit, while "g" stays plain.
    const Case cases[] = {
        {"", ""},
        {"Ann", "Ann"},
        {"two\r\nlines", "two\\r\\nlines"},
        {"tab\there", "tab\\there"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"a;b", "\"a;b\""},
        {"a,b", "\"a,b\""},
        {"k=v", "\"k=v\""},
        {" blank", "\" blank\""},
        {"blank ", "\"blank \""},
        {"@Variant(x)", "@@Variant(x)"},
        {std::string("nul\0z", 5), "nul\\0z"},
        {std::string("nul\0"
                     "7",
                     5),
         "nul\\0\\x37"},
        {"\x01"
         "a",
         "\\x1\\x61"},
        {"\x1f"
         "g",
         "\\x1fg"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(EncodeValue(c.value), c.stored);
        EXPECT_EQ(DecodeValue(c.stored), c.value);
    }
}

TEST(IniCodecTest, ValuesWrittenByHandOrByOthersReadAsPlainText) {
    struct Case {
        const char* stored;
        std::string value;
    };
    // Unquoted outer blanks are trimmed, and an unquoted comma list is rejoined with ", ".
    // Adjacent quoted parts concatenate, and @String( ) is unwrapped. @ByteArray and @Variant stay
    // literal with their escapes decoded, each \x giving a code point in UTF-8, as \xd9 gives C3
    // 99. An unknown escape and a trailing backslash are dropped, and a surrogate or a code point
    // past U+10FFFF becomes U+FFFD.
    const Case cases[] = {
        {"  spaced out  ", "spaced out"},
        {"\" kept \"", " kept "},
        {"a, b,c", "a, b, c"},
        {"\"a,b\"", "a,b"},
        {"\"a\" \"b\"", "ab"},
        {"@@at", "@at"},
        {"@String(text)", "text"},
        {"@ByteArray(\\x1\\xd9)", "@ByteArray(\x01\xC3\x99)"},
        {"@Variant(\\0\\0\\0\\x7f)", std::string("@Variant(\0\0\0\x7f)", 14)},
        {"\\101\\x42\\?\\'", "AB?'"},
        {"\\q", ""},
        {"\\xd800", "\xEF\xBF\xBD"},
        {"\\x110000", "\xEF\xBF\xBD"},
        {"bad\xFF", "bad\xEF\xBF\xBD"},
        {"ends\\", "ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(DecodeValue(c.stored), c.value);
    }
}

// What QSettings reads from a file of the text.
QString ReadByQSettings(const std::string& text, const QString& key) {
    // The directory and its file are removed when dir goes out of scope, so QSettings must read
    // the file before the return completes.
    QTemporaryDir dir;
    const QString path = dir.filePath("s.conf");
    QFile f(path);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qsizetype>(text.size()));
    f.close();
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

TEST(IniCodecTest, WhatIsWrittenQSettingsReadsBack) {
    for (const std::string value : {"Ann", "two\r\nlines", " blank ", "a,b;c=d", "@Variant(x)",
                                    "say \"hi\" \\ \x01", "caf\xC3\xA9 \xE2\x82\xAC"}) {
        SCOPED_TRACE(value);
        // A one-key file, whose key QSettings names as section/name with both unescaped, must
        // decode back to the exact bytes encoded.
        const std::string text =
            HeaderOfSection("Top Names") + "\n" + EscapeName("Name 1") + "=" + EncodeValue(value);
        EXPECT_EQ(ReadByQSettings(text + "\n", "Top Names/Name 1").toStdString(), value);
    }
}

TEST(IniCodecTest, AFileIsEditedOnlyWhereItsValuesChange) {
    struct Case {
        const char* what;
        std::string before;
        Changes changes;
        std::string after;
    };
    const Key score{"Top Scores", "Score 1"};
    const Key name{"Top Names", "Name 1"};
    // An edited line keeps its key text, its comment and its line ending, but loses the blanks
    // around the old value. A new key goes before the blank line ending its section's first
    // stretch, and a new section is appended after a blank line. An unclosed quote or a trailing
    // escape on the last line is closed off first, and a continued value is replaced with all its
    // lines.
    const Case cases[] = {
        {"a new file",
         "",
         {{score, "5"}, {name, "Ann"}},
         "[Top%20Scores]\nScore%201=5\n\n[Top%20Names]\nName%201=Ann\n"},
        {"a value in place (the blanks after it too), comments and other keys kept",
         "; mine\r\n[Top%20Scores]\r\nScore%201 = 1 ; old\r\nOther=x\r\n",
         {{score, "2"}},
         "; mine\r\n[Top%20Scores]\r\nScore%201 =2; old\r\nOther=x\r\n"},
        {"the last line of a key counts",
         "[Top%20Scores]\nScore%201=1\nScore%201=2\n",
         {{score, "3"}},
         "[Top%20Scores]\nScore%201=1\nScore%201=3\n"},
        {"a new key after its section's first stretch",
         "[Top%20Scores]\nA=1\n\n[Other]\nB=2\n[Top%20Scores]\nC=3\n",
         {{score, "4"}},
         "[Top%20Scores]\nA=1\nScore%201=4\n\n[Other]\nB=2\n[Top%20Scores]\nC=3\n"},
        {"a new key in a section without a line end",
         "[Top%20Scores]\nA=1",
         {{score, "4"}},
         "[Top%20Scores]\nA=1\nScore%201=4\n"},
        {"a new section after a file without a line end",
         "[Other]\nB=2",
         {{name, "Bo"}},
         "[Other]\nB=2\n\n[Top%20Names]\nName%201=Bo\n"},
        {"a byte order mark stays",
         "\xEF\xBB\xBF[Top%20Scores]\nScore%201=1\n",
         {{score, "9"}},
         "\xEF\xBB\xBF[Top%20Scores]\nScore%201=9\n"},
        {"a last line open in quotes is closed",
         "[Other]\nB=\"open",
         {{name, "Bo"}},
         "[Other]\nB=\"open\"\n\n[Top%20Names]\nName%201=Bo\n"},
        {"a last line ending in an escape is ended",
         "[Other]\nB=x\\",
         {{name, "Bo"}},
         "[Other]\nB=x\\ \n\n[Top%20Names]\nName%201=Bo\n"},
        {"a value continued over lines is replaced whole",
         "[Top%20Names]\nName%201=a\\\nb\nNext=1\n",
         {{name, "c"}},
         "[Top%20Names]\nName%201=c\nNext=1\n"},
        {"keys before any header are [General]'s",
         "Loose=1\n[Other]\nB=2\n",
         {{{"", "Loose"}, "2"}, {{"", "New"}, "3"}},
         "Loose=2\nNew=3\n[Other]\nB=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        // The second argument caps the number of lines accepted.
        ASSERT_TRUE(doc.Parse(c.before, 100));
        EXPECT_EQ(doc.WithChanges(c.changes), c.after);
        // Reparsing the output proves each changed value now reads back as set.
        Document again;
        ASSERT_TRUE(again.Parse(c.after, 100));
        for (const auto& [key, value] : c.changes) {
            EXPECT_EQ(again.Value(key), value) << key.first << "/" << key.second;
        }
    }
}

TEST(IniCodecTest, ValuesAreFoundAsQSettingsFindsThem) {
    // The byte order mark is skipped. Keys before any header and under [General] both belong to
    // the empty section, while [%General] is the section named General. The commented-out header
    // is ignored, a quoted value keeps its newline, a backslash continuation joins its lines with
    // nothing between, and a line without "=" holds no value.
    const std::string text = "\xEF\xBB\xBF"
                             "Loose=1\n"
                             "[General]\nG=2\n"
                             "[%General]\nG=3\n"
                             "; [Skipped]\n"
                             "[Top%20Names]\n"
                             "Name%201 = \"two\nlines\" ; comment\n"
                             "Name%202=x\\\ny\n"
                             "Name%203\n"
                             "Name%204=@Variant(\\0)\n";
    Document doc;
    ASSERT_TRUE(doc.Parse(text, 100));
    struct Case {
        Key key;
        std::optional<std::string> value;
        // nullptr marks keys not compared with QSettings: no key path names the General section,
        // and QSettings would interpret @Variant, which Document keeps literally.
        const char* qsettingsKey;
    };
    const Case cases[] = {
        {{"", "Loose"}, "1", "Loose"},
        {{"", "G"}, "2", "G"},
        {{"General", "G"}, "3", nullptr},
        {{"Top Names", "Name 1"}, "two\nlines", "Top Names/Name 1"},
        {{"Top Names", "Name 2"}, "xy", "Top Names/Name 2"},
        {{"Top Names", "Name 3"}, std::nullopt, "Top Names/Name 3"},
        {{"Top Names", "Name 4"}, std::string("@Variant(\0)", 11), nullptr},
        {{"Skipped", "A"}, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.first + "/" + c.key.second);
        EXPECT_EQ(doc.Value(c.key), c.value);
        if (c.qsettingsKey != nullptr) {
            // QSettings yields an empty string for a missing value, hence value_or("").
            EXPECT_EQ(ReadByQSettings(text, c.qsettingsKey).toStdString(), c.value.value_or(""));
        }
    }
}

TEST(IniCodecTest, AFileOfTooManyLinesHoldsNoValues) {
    std::string text = "[S]\n";
    for (int i = 0; i < 9; ++i) {
        text += 'K';
        text += std::to_string(i);
        text += "=v\n";
    }
    Document doc;
    // Ten lines fit a limit of ten.
    EXPECT_TRUE(doc.Parse(text, 10)); // the header and nine keys
    EXPECT_EQ(doc.Value({"S", "K8"}), "v");
    // With one line over the limit, Parse fails.
    EXPECT_FALSE(doc.Parse(text + "K9=v\n", 10));
    // After the failed parse, even values from the earlier successful one are gone.
    EXPECT_EQ(doc.Value({"S", "K0"}), std::nullopt);
}

} // namespace
} // namespace zibo::ini
