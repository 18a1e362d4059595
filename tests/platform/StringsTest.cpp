/*
 * Pins down the text classes, the tokenizer, the lists and the hash tables at their edges:
 * positions out of range, invalid bytes, empty texts, overflowing numbers and equal keys at
 * different addresses. Text positions count from 0 and list positions from 1, so a failed search
 * gives -1 in a text and 0 in a list.
 */
#include "VYRHashDico.h"
#include "VYRHashTable.h"
#include "VYRListValVYRString.h"
#include "VYRRawCollPV.h"
#include "VYRToken.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>

using testing::ElementsAre;
using Text = VYRUnicodeString;

TEST(Strings, TheTwoComparesAnswerOppositely)
{
    // VYRString orders as strcmp does, with 0 for equal. VYRUnicodeString answers 0 for different,
    // so the two cannot be swapped in a condition.
    EXPECT_EQ(VYRString("a").Compare("a"), 0);
    EXPECT_LT(VYRString("a").Compare("b"), 0);
    EXPECT_NE(Text("a").Compare("a"), 0);
    EXPECT_EQ(Text("a").Compare("b"), 0);

    // The array has an address of its own, so comparing pointers instead of characters would fail
    // here.
    char elsewhere[] = "abc";
    EXPECT_TRUE(VYRString("abc") == elsewhere && elsewhere < VYRString("abd"));
    EXPECT_TRUE(Text(static_cast<const char*>(nullptr)).IsNull());
}

TEST(Strings, TheCharFormIsUtf8InTheCLocaleAndFollowsEveryChange)
{
    Text text = "é€😀";
    EXPECT_EQ(text.u16str(), u"é€😀");
    // The length counts UTF-16 units: 1 + 1 + 2 = 4, as the emoji needs a surrogate pair. In UTF-8
    // the same text takes 2 + 3 + 4 = 9 bytes.
    EXPECT_EQ(text.GetLengthInChar(), 4);
    EXPECT_EQ(text.GetLengthInByte(), 9);
    // The source is the text that grows, so appending must not read from storage it has already
    // replaced.
    text += text;
    EXPECT_STREQ(text.ConvertToChar(), "é€😀é€😀");
    // The length 100 is cut to the 7 units after the first. ConvertToChar() ran just before, so a
    // char form kept from then would be noticed.
    text.ReplaceSubString(1, 100, "ßя");
    text.ToUpper();
    // The ß has no capital of a single character here and stays as it is.
    EXPECT_STREQ(text.ConvertToChar(), "ÉßЯ");
    text.ToLower();
    EXPECT_STREQ(text.ConvertToChar(), "éßя");
}

TEST(Strings, AnyBytesSurviveTheRoundTrip)
{
    // Latin-1, a cut sequence, an overlong one, encoded surrogates, and one beyond Unicode.
    for (const char* name :
         {"caf\xE9", "\xE2\x82", "\xC0\xAF", "\xED\xA0\xBD\xED\xB2\x80", "\xF4\x90\x80\x80", "😀\x80"})
        EXPECT_STREQ(Text(name).ConvertToChar(), name);

    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(8, '\0');
        // Odd rounds set the top bit of each byte and so hold no ASCII; even rounds mix
        // everything, zero bytes included.
        for (char& byte : bytes)
            byte = static_cast<char>(random() | (round % 2 ? 0x80 : 0));
        ASSERT_EQ(Text(bytes).str(), bytes);
    }
}

TEST(Strings, SearchingAndEditingStayInsideTheText)
{
    Text text = "a.b.c";
    EXPECT_EQ(text.SearchSubString("a"), 0);
    EXPECT_EQ(text.SearchSubString(".", 2), 3);
    // A backward search from 0 starts at the end and finds the last dot.
    EXPECT_EQ(text.SearchSubString(".", 0, Text::SearchBackward), 3);
    EXPECT_EQ(text.SearchSubString(".", 9), -1);
    EXPECT_EQ(VYRString("abab").FindPosition("a", 1), 2);
    EXPECT_EQ(VYRString("abab").FindPosition("c"), -1);
    EXPECT_EQ(text.SubString(4, 9), "c");
    // A start beyond the text, a negative start and a negative length each give an empty text.
    EXPECT_EQ(text.SubString(6, 1) + text.SubString(-1, 2) + text.SubString(1, -1), "");
    EXPECT_EQ(text[5], '\0');

    // Inserted dots must not be matched again, and the empty pattern below matches nothing; either
    // could otherwise go on for ever.
    text.ReplaceAll(".", "..");
    text.ReplaceAll("", "x");
    // Positions outside the text move to its nearest end.
    text.Insert(99, ">");
    text.Insert(-1, "<");
    EXPECT_EQ(text, "<a..b..c>");

    const Text padded = " a b ";
    EXPECT_EQ(padded.Strip(), "a b");
    EXPECT_EQ(padded.Strip(Text::StripLeading), "a b ");
    EXPECT_EQ(padded.Strip(Text::StripTrailing), " a b");
    EXPECT_EQ(padded.Strip(Text::StripAll), "ab");
    EXPECT_EQ(Text("  ").Strip(), "");
}

TEST(Strings, NumbersConvertOrLeaveTheValueAlone)
{
    int whole = 7;
    double real = 7;
    // "information" and "nan" are here because strtod accepts "inf" and "nan" as numbers.
    for (const char* text : {"", " ", "abc", "-", "information", "nan"})
        EXPECT_FALSE(Text(text).ConvertToNum(&whole) || Text(text).ConvertToNum(&real)) << text;
    // 2147483648 is one more than the largest int, and 1e999 is beyond a double.
    EXPECT_FALSE(Text("2147483648").ConvertToNum(&whole) || Text("1e999").ConvertToNum(&real));
    EXPECT_TRUE(whole == 7 && real == 7);

    // The leading zero does not mean octal, which would give -8. Only "%i" below takes the base
    // from the prefix.
    EXPECT_TRUE(Text(" -010").ConvertToNum(&whole) && whole == -10);
    EXPECT_TRUE(Text("0x1F").ConvertToNum(&whole, "%i") && whole == 31);
    EXPECT_TRUE(Text("-1.5e3 mm").ConvertToNum(&real) && real == -1500);

    Text text;
    text.BuildFromNum(42, "%0300d");
    // 298 zeros and two digits fill the width of 300.
    EXPECT_EQ(text, std::string(298, '0') + "42");
}

TEST(Strings, TokensAreNeverEmpty)
{
    VYRToken token("::a:;b c:");
    EXPECT_EQ(token.GetNextToken(":;"), "a");
    EXPECT_EQ(token.GetNextToken(":;"), "b c");
    EXPECT_TRUE(token.GetNextToken(":;").IsNull() && token.GetNextToken(":;").IsNull());
    token.Reset();
    // Without separators given, the text is split at the blank, so the colons stay in the token.
    EXPECT_EQ(token.GetNextToken(), "::a:;b");
}

TEST(Collections, ListsCountFromOne)
{
    VYRListValVYRString list{"b", "a", "b", "c", "a"};
    EXPECT_EQ(list.Locate("a"), 2);
    EXPECT_EQ(list.Locate("z"), 0);
    // The first of each value stays, leaving b, a, c; the result is the number removed.
    EXPECT_EQ(list.RemoveDuplicates(), 2);
    list.InsertAt(2, "x");
    // Position 9 means the end, and the value is a reference into the list that is growing. The
    // list is now b, x, a, c, b.
    list.InsertAt(9, list[1]);
    // 0 and 6 lie outside the five elements and change nothing; 1 removes the first b.
    for (const int position : {0, 6, 1})
        list.RemovePosition(position);
    EXPECT_THAT(list, ElementsAre("x", "a", "c", "b"));
    EXPECT_THROW(list[0], std::out_of_range);

    char b[] = "b", a1[] = "a", a2[] = "a";
    VYRRawCollPV pointers{b, a1, a2};
    // The function gets the stored pointers themselves, not the addresses of their slots as with
    // qsort.
    pointers.QuickSort([](const void* x, const void* y) { return std::memcmp(x, y, 1); });
    EXPECT_EQ(pointers, (VYRRawCollPV{a1, a2, b}));
}

TEST(Collections, TablesFindEqualKeysAtOtherAddresses)
{
    int one = 1, two = 2, otherOne = 1;
    // One hash for all keys makes them collide, so only the equality function can tell them apart.
    VYRHashTable table([](const void*) { return 0u; },
                       [](const void* a, const void* b) { return std::memcmp(a, b, sizeof(int)) == 0; });
    EXPECT_TRUE(table.Insert(&one) && table.Insert(&two) && !table.Insert(&otherOne));
    EXPECT_EQ(table.Locate(&otherOne), &one);
    // Next() starts from null, gives the keys in the order of insertion and ends with null.
    EXPECT_EQ(table.Next(table.Next(nullptr)), &two);
    EXPECT_EQ(table.Next(&two), nullptr);

    VYRHashDico dictionary(100);
    char key[] = "key";
    dictionary.Insert(key, &one);
    // Changing the buffer must not change the entry, so the dictionary needs its own copy of the
    // key.
    key[0] = 'x';
    EXPECT_EQ(dictionary.Locate(key), nullptr);
    EXPECT_EQ(dictionary.Remove("key"), &one);
    EXPECT_EQ(dictionary.Locate("key"), nullptr);
}
