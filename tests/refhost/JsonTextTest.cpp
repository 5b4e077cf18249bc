// Reading the JSON text of a layout document: numbers a double cannot hold and nesting deeper
// than the stated limit are refused with their place, as any other fault of a document, and no
// text, however deep, exhausts the stack.
#include "HostFixture.h"

#include "refhost/document/DocumentError.h"
#include "refhost/document/JsonReader.h"

namespace refhost::test {
namespace {

std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<size_t>(depth), '[') + inside +
           std::string(static_cast<size_t>(depth), ']');
}

// "[0][0]...": the place of the innermost array of Nested().
std::string FirstIndexes(int count) {
    std::string path;
    for (int i = 0; i < count; ++i)
        path += "[0]";
    return path;
}

std::string Refusal(const std::string& text) {
    try {
        ParseJsonText(text);
    } catch (const DocumentError& e) {
        return e.what();
    }
    return "";
}

struct TextCase {
    std::string text;
    std::string error;  // "" when read
};

TEST(JsonText, OutOfRangeNumbersAndDeepNestingAreRefusedWithTheirPlace) {
    const TextCase cases[] = {
        {R"({"elements": [{"mapFrame": {"dataRect": [-1e999, 0, 1, 1]}}]})",
         "elements[0].mapFrame.dataRect[0]: number -1e999 is too large for a double"},
        {R"({"page": {"width": 1, "height": 1e309}})", "page.height: number 1e309 is too large for a double"},
        {"[1, 2, " + std::string(400, '9') + "]",
         "[2]: number " + std::string(400, '9') + " is too large for a double"},
        {"1e999", "number 1e999 is too large for a double"},
        // A key's control characters are shown escaped: a NUL would end the message.
        {R"({"\u0000a\n": 1e999})", "\\u0000a\\u000a: number 1e999 is too large for a double"},
        // Read as they are: the smallest and largest doubles, an underflow to zero, minus zero.
        {"[4.9e-324, 1.7976931348623157e308, 1e-999, -0]", ""},
        {Nested(kMaxJsonDepth), ""},
        {Nested(kMaxJsonDepth + 1), FirstIndexes(kMaxJsonDepth) + ": nested deeper than 64 levels"},
        {R"({"a": {"b": [0, )" + Nested(kMaxJsonDepth) + "]}}",
         "a.b[1]" + FirstIndexes(kMaxJsonDepth - 3) + ": nested deeper than 64 levels"},
        {"{\"a\": 1,}",
         "bad JSON: parse error at line 1, column 9: syntax error while parsing object key - "
         "unexpected '}'; expected string literal"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(Refusal(c.text), c.error);
    }
}

// A hundred thousand levels, in arrays and in objects: refused at the limit, long before the
// stack could run out.
TEST(JsonText, VeryDeepDocumentsAreRefusedAsDocuments) {
    std::string objects;
    for (int i = 0; i < 100000; ++i)
        objects += "{\"a\":";
    objects += "0" + std::string(100000, '}');
    for (const std::string& text : {Nested(100000), objects}) {
        LoadResult r = LoadDocumentText(text);
        EXPECT_EQ(r.document, nullptr);
        EXPECT_NE(r.error.find("nested deeper than 64 levels"), std::string::npos) << r.error.substr(0, 200);
    }
}

TEST(JsonText, ReadValuesKeepTheirOrderAndTypes) {
    Json v = ParseJsonText(R"({"b": [1, -2, 3.5, true, null, "x"], "a": {"c": 18446744073709551615}})");
    EXPECT_EQ(v.dump(), R"({"b":[1,-2,3.5,true,null,"x"],"a":{"c":18446744073709551615}})");
    EXPECT_TRUE(v["a"]["c"].is_number_unsigned());
}

}  // namespace
}  // namespace refhost::test
