#include "console/text/json_writer.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <limits>
#include <string>

using namespace con;

namespace {

// `text` as one JSON string value.
std::string json_string(std::string_view text) {
  std::string out;
  JsonWriter json(out);
  json.value(text);
  return out;
}

// What the library refuses or would pass on as it is: a file name whose
// bytes are not UTF-8, and figures that are not finite. The line must still
// be JSON a strict reader takes.
TEST(JsonWriter, ANameThatIsNotUtf8AndFiguresThatAreNotFiniteStillMakeJson) {
  std::string out;
  JsonWriter json(out);
  json.begin_object();
  json.member("file", "P\xFF.KST");
  json.member("ratio", std::numeric_limits<double>::quiet_NaN());
  json.member("load", std::numeric_limits<double>::infinity());
  json.member("credit", -std::numeric_limits<double>::infinity());
  json.end_object();
  EXPECT_EQ(out, "{\"file\":\"P\xEF\xBF\xBD.KST\",\"ratio\":null,\"load\":null,\"credit\":null}");
  rapidjson::Document parsed;
  parsed.Parse<rapidjson::kParseValidateEncodingFlag>(out.c_str());
  EXPECT_FALSE(parsed.HasParseError());
}

TEST(JsonWriter, EachInvalidRunOfBytesBecomesOneReplacementCharacter) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},  // valid
      {"a\x80z", "\"a\xEF\xBF\xBDz\""},                                              // a lone continuation byte
      {"\xE2\x82x", "\"\xEF\xBF\xBDx\""},                                            // a character cut short
      {"end \xF0\x9F\x98", "\"end \xEF\xBF\xBD\""},                                  // cut short by the end
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                                  // an overlong '/'
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // a surrogate
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // beyond U+10FFFF
      {"\xFE\xFF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) EXPECT_EQ(json_string(c.text), c.written) << c.text;
}

// A text holding control characters of every kind: none reaches the JSON
// raw, not even those a JSON reader accepts raw (DEL, C1, the separators).
TEST(JsonWriter, EveryControlCharacterIsEscaped) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"a\x1B[2Jb", "\"a\\u001B[2Jb\""},                // ESC, as the library writes it
      {"tab\tnew\nline\r", "\"tab\\tnew\\nline\\r\""},  // the short escapes
      {"del\x7F", "\"del\\u007F\""},                    // DEL
      {"csi\xC2\x9B"
       "2J",
       "\"csi\\u009B2J\""},                                                             // the one-byte CSI, U+009B
      {"\xC2\x80\xC2\x9F", "\"\\u0080\\u009F\""},                                       // the ends of C1
      {"line\xE2\x80\xA8para\xE2\x80\xA9", "\"line\\u2028para\\u2029\""},               // the separators
      {"\"q\" \\ \xC2\xA0\xC3\xA9\x01", "\"\\\"q\\\" \\\\ \xC2\xA0\xC3\xA9\\u0001\""},  // with others kept
      {"\t\"\\\x01\xC2\x9B\r", "\"\\t\\\"\\\\\\u0001\\u009B\\r\""},                     // all escapes in one text
      {"bad\xFF\xC2\x85", "\"bad\xEF\xBF\xBD\\u0085\""},                                // with a replacement
  };
  for (const Case& c : cases) {
    const std::string written = json_string(c.text);
    EXPECT_EQ(written, c.written) << c.text;
    rapidjson::Document parsed;
    parsed.Parse<rapidjson::kParseValidateEncodingFlag>(written.c_str());
    EXPECT_FALSE(parsed.HasParseError()) << written;
  }
}

// One writer can write text after text into one buffer.
TEST(JsonWriter, OneWriterAppendsTextAfterText) {
  std::string out;
  JsonWriter json(out);
  for (int n = 1; n <= 2; ++n) {
    json.begin_array();
    json.value(n);
    json.value(true);
    json.value(nullptr);
    json.end_array();
    out += '\n';
  }
  EXPECT_EQ(out, "[1,true,null]\n[2,true,null]\n");
}

}  // namespace
