#include <gtest/gtest.h>

#include <string.h>

#include "ptools.h"

TEST(Paths, AddBackslash)
{
    struct { const char* path; const char* expected; } cases[] = {
        {"D:", "D:"}, {"D:\\Data", "D:\\Data\\"}, {"D:\\Data\\", "D:\\Data\\"}, {"", ""},
        {"a/b", "a/b\\"}, {"\\\\server\\share", "\\\\server\\share\\"},
    };
    for (auto& c : cases)
    {
        char out[MAX_PATH];
        AddBackslash(c.path, out);
        EXPECT_STREQ(out, c.expected) << c.path;
        char inPlace[MAX_PATH];
        strcpy(inPlace, c.path);
        AddBackslash(inPlace);
        EXPECT_STREQ(inPlace, c.expected) << c.path;
        CString s(c.path);
        AddBackslashCStr(s);
        EXPECT_STREQ((const char*)s, c.expected) << c.path;
    }
}

TEST(Paths, PartsOfAPath)
{
    struct
    {
        const char* path;
        const char* name;
        const char* title;
        const char* extension;
        const char* extensionAll;
        const char* directory;
    } cases[] = {
        {"D:\\Data\\job.ext", "job.ext", "job", "ext", "ext", "D:\\Data"},
        {"D:\\job", "job", "job", "", "", "D:"},
        {"D:job", "job", "job", "", "", "D"},
        {"file", "file", "file", "", "", ""},
        {"\\file", "file", "file", "", "", "\\"},
        {"", "", "", "", "", ""},
        {"D:\\Data\\", "", "", "", "", "D:\\Data"},
        {"C:\\x\\a.tar.json", "a.tar.json", "a", "jso", "json", "C:\\x"},
        // The extension is taken after the last "." of the whole path.
        {"D:\\a.b\\file", "file", "file", "b\\f", "b\\file", "D:\\a.b"},
        {"dir/sub.x/f", "dir/sub.x/f", "dir/sub", "x/f", "x/f", ""},
    };
    for (auto& c : cases)
    {
        char out[MAX_PATH];
        GetFileName(c.path, out);
        EXPECT_STREQ(out, c.name) << c.path;
        char* cut = GetFileTitle(c.path, out);
        EXPECT_STREQ(out, c.title) << c.path;
        EXPECT_EQ(cut, strcmp(c.name, c.title) ? out + strlen(c.title) : nullptr) << c.path;
        char extension[4];
        GetFileExtension(c.path, extension);
        EXPECT_STREQ(extension, c.extension) << c.path;
        GetFileExtensionAll(c.path, out);
        EXPECT_STREQ(out, c.extensionAll) << c.path;
        GetFileDirectory(c.path, out);
        EXPECT_STREQ(out, c.directory) << c.path;
    }
}

TEST(Tokens, FindAndGetToken)
{
    struct { const char* text; int n; int offset; const char* token; } cases[] = {
        {"a;;c", 1, 0, "a"}, {"a;;c", 2, 2, ""}, {"a;;c", 3, 3, "c"}, {"a;;c", 4, -1, ""},
        {";x;", 1, 0, ""}, {";x;", 2, 1, "x"}, {";x;", 3, 3, ""}, {";x;", 4, -1, ""},
        {"", 1, 0, ""}, {"", 2, -1, ""}, {"a;b", 0, -1, ""}, {"a;b", -1, -1, ""},
        {"x,y;z", 3, 4, "z"}, {"whole text", 1, 0, "whole text"},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(FindToken(c.n, c.text, ";,"), c.offset) << c.text << " #" << c.n;
        char token[32] = "garbage";
        EXPECT_EQ(GetToken(c.n, c.text, ";,", token, sizeof(token)), token);
        EXPECT_STREQ(token, c.token) << c.text << " #" << c.n;
        char token2[32] = "garbage";
        GetTokenCStr(c.n, CString(c.text), ";,", token2, sizeof(token2));
        EXPECT_STREQ(token2, c.token) << c.text << " #" << c.n;
        CString whole("garbage");
        GetTokenCString(c.n, CString(c.text), ";,", whole);
        EXPECT_STREQ((const char*)whole, c.token) << c.text << " #" << c.n;
    }
    char small[4];
    GetToken(2, "a;abcdef;b", ";", small, sizeof(small));
    EXPECT_STREQ(small, "abc");
    CString longToken;
    GetTokenCString(2, CString("a;abcdefghijklmnopqrstuvwxyz0123456789;b"), ";", longToken);
    EXPECT_STREQ((const char*)longToken, "abcdefghijklmnopqrstuvwxyz0123456789");
}

TEST(Characters, DigitsReplaceAndTrims)
{
    EXPECT_EQ(IsAllDigits("0123456789"), 1);
    EXPECT_EQ(IsAllDigits(""), 0);
    EXPECT_EQ(IsAllDigits(NULL), 0);
    EXPECT_EQ(IsAllDigits("12a"), 0);
    EXPECT_EQ(IsAllDigits(" 1"), 0);
    EXPECT_EQ(IsAllDigits("-1"), 0);

    char text[] = "a.b.c";
    ReplaceChar(text, '.', ',');
    EXPECT_STREQ(text, "a,b,c");

    struct { const char* source; const char* left; const char* right; const char* both; const char* spaces; } cases[] = {
        {"  \ta b\t  ", "a b\t  ", "  \ta b", "a b", "\ta b\t"},
        {"\r\n x \r\n", "x \r\n", "\r\n x", "x", "\r\n x \r\n"},
        {"  ščř  ", "ščř  ", "  ščř", "ščř", "ščř"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // no-break space (160) stays
        {"", "", "", "", ""},
        {" \t ", "", "", "", "\t"},
    };
    for (auto& c : cases)
    {
        char out[32];
        TrimLeftControlChars(c.source, out);
        EXPECT_STREQ(out, c.left) << c.source;
        TrimRightControlChars(c.source, out);
        EXPECT_STREQ(out, c.right) << c.source;
        TrimControlChars(c.source, out);
        EXPECT_STREQ(out, c.both) << c.source;
        TrimSpaces(c.source, out);
        EXPECT_STREQ(out, c.spaces) << c.source;
        // The same buffer as source and destination.
        strcpy(out, c.source);
        TrimControlChars(out, out);
        EXPECT_STREQ(out, c.both) << c.source;
    }
}
