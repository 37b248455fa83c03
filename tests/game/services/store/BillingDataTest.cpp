// The billing service's texts as the store reads and writes them, and the
// check of a purchase's signature.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "game/services/store/BillingData.h"
#include "game/services/store/Store.h"
#include "tests/game/services/store/FakeBilling.h"

namespace ardel::game::store {
namespace {

// A value is either a quoted text, returned without its quotes, or a run of digits and dots.
// Anything else after the separator, such as -3, true or a quote that never closes, gives an empty
// text, because the run is then zero characters long.
TEST(BillingJsonTest, ReadsMembersByPattern) {
  struct Case {
    const char* json;
    const char* key;
    // Empty means that the member is there but its value cannot be read; nullopt means that no
    // such member was found. Callers can tell the two apart.
    std::optional<std::string> want;
  };
  // clang-format off
  const Case cases[] = {
      {R"({"title" :  "Ten tickets"})", "title", "Ten tickets"},
      {R"({"price":12.5})", "price", "12.5"},
      {R"({"n":-3})", "n", ""},
      {R"({"n"= 7})", "n", "7"},
      {R"({"flag":true})", "flag", ""},
      {R"({"other":1})", "n", std::nullopt},
      // The key is matched as written.
      {R"({"nXb":5})", "n.b", std::nullopt},
      {R"({"n.b":5})", "n.b", "5"},
      // The first member of the key that has the separator.
      {R"({"n", "n" :"x", "n":"y"})", "n", "x"},
      {R"({"n":  "open)", "n", ""},
      {"{\"n\"\n:\t\"a\nb\"}", "n", "a\nb"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Json::ReadJSon(std::string(c.json), std::string(c.key)), c.want) << c.json;
  // An absent text is answered like an absent member, without an exception.
  EXPECT_EQ(Json::ReadJSon(std::nullopt, std::string("a")), std::nullopt);
}

TEST(BillingJsonTest, RecordsWriteNumbersUnquoted) {
  struct Case {
    const char* value;
    const char* want;
  };
  // A number loses its leading zeros but keeps its decimals as written: 007 becomes 7, and 1.50 is
  // not shortened to 1.5. What is no number, the empty text included, is quoted.
  const Case cases[] = {{"007", R"("n":7)"}, {"1.50", R"("n":1.50)"}, {"abc", R"("n":"abc")"}, {"", R"("n":"")"}};
  for (const Case& c : cases) {
    std::vector<std::string> log;
    EXPECT_EQ(Json::Record("n", std::string(c.value), "tag", &log), c.want) << c.value;
    // An empty value is still written, but adds two lines to the log, a heading with the tag and
    // one naming the member. The first character of an empty C string is its terminator, hence the
    // test on it.
    EXPECT_EQ(log.size(), c.value[0] ? 0u : 2u);
  }
  std::vector<std::string> log;
  Json::Record("orderId", std::string(), "receipt", &log);
  EXPECT_EQ(log, (std::vector<std::string>{"--- receipt に未設定の項目があります ---", "type:orderId"}));
  EXPECT_EQ(Json::MakeJson({R"("a":1)", R"("b":"c")"}), R"({"a":1,"b":"c"})");
}

// The receipt is rebuilt from the members known to the store: extra is dropped, the blanks between
// the parts disappear, and numbers stay unquoted.
TEST(BillingJsonTest, AdjustsReceipts) {
  EXPECT_EQ(
      Json::AdjustJson(R"({ "productId" : "ticket_1_case0", "purchaseTime": 17, "extra":"x", "purchaseState":0})"),
      R"({"productId":"ticket_1_case0","purchaseTime":17,"purchaseState":0})");
  // An escaped quote inside a value cuts the value there.
  EXPECT_EQ(Json::AdjustJson(R"({"developerPayload":"ab\"cd"})"), R"({"developerPayload":"ab"})");
}

TEST(BillingPurchaseTest, ReadsPurchaseTexts) {
  const Purchase p(
      IabHelper::ITEM_TYPE_INAPP,
      R"({"orderId":"GPA.1","productId":"ad_off_case0","purchaseTime":1700000000000,"purchaseState":0,"purchaseToken":"t.1"})",
      "sig");
  EXPECT_EQ(p.GetOrderId(), "GPA.1");
  EXPECT_EQ(p.GetSku(), "ad_off_case0");
  EXPECT_EQ(p.GetPurchaseTime(), 1700000000000);
  EXPECT_EQ(p.GetToken(), "t.1");
  EXPECT_EQ(p.GetSignature(), "sig");
  // With no orderId in the text, the order is taken from the token up to its first dot, so abc.def
  // gives abc. The token is also accepted under the shorter name used here.
  const Purchase sub(IabHelper::ITEM_TYPE_SUBS, R"({"purchaseTime":1,"purchaseState":0,"token":"abc.def"})", "");
  EXPECT_EQ(sub.GetOrderId(), "abc");
  // In turn the time is missing, the state is missing, and the time is not a whole number. Each
  // must throw from the constructor, so no half-read Purchase comes into being.
  for (const char* bad :
       {R"({"purchaseState":0})", R"({"purchaseTime":1})", R"({"purchaseTime":1.5,"purchaseState":0})"})
    EXPECT_THROW(Purchase(IabHelper::ITEM_TYPE_INAPP, bad, ""), PurchaseFormatError) << bad;
  const SkuDetails d(
      R"({"productId":"ticket_1_case0","type":"inapp","price":"¥120","title":"Ticket","description":"One"})");
  EXPECT_EQ(d.GetSku(), "ticket_1_case0");
  EXPECT_EQ(d.GetPrice(), "¥120");
  EXPECT_EQ(d.GetDescription(), "One");
  Inventory inv;
  inv.AddPurchase(p);
  inv.AddPurchase(sub);
  EXPECT_TRUE(inv.HasPurchase("ad_off_case0"));
  // Only the subscription counts here; the item bought under the other type is in the same
  // inventory but is filtered out.
  EXPECT_EQ(inv.GetAllOwnedSkus(IabHelper::ITEM_TYPE_SUBS).size(), 1u);
  inv.ErasePurchase("ad_off_case0");
  EXPECT_EQ(inv.GetPurchase("ad_off_case0"), nullptr);
}

// The readers as they were written first, over regular expressions: the
// reference for short texts.
std::optional<std::string> PatternSearch(const std::string& json, const std::string& key, char sep) {
  // Compiling an expression is slow and the same few patterns recur thousands of times, so each is
  // kept after its first use.
  static std::map<std::string, std::regex> compiled;
  // The key goes into the pattern unescaped, so this reference holds only for keys without special
  // characters. The digit run may be empty, which lets a member with an unreadable value match and
  // yield an empty text.
  const std::string pattern = "\"" + key + "\"\\s*" + sep + "\\s*(\"[^\"]*\"|[0-9.]*)";
  auto it = compiled.try_emplace(pattern, pattern).first;
  std::smatch m;
  if (!std::regex_search(json, m, it->second)) return std::nullopt;
  std::string v = m[1].str();
  // Strips the quotes at both ends. For a value of just two quotes b moves to 2 and meets e, so
  // the result is empty; the comparisons of b and e keep the indices from crossing.
  size_t b = 0, e = v.size();
  while (b < e && v[b] == '"') ++b;
  while (e > b && v[e - 1] == '"') --e;
  return v.substr(b, e - b);
}
std::string PatternSignedText(const std::string& receipt) {
  // Takes the comma before the member along but leaves one that follows it: a receipt that begins
  // with the signature keeps its next comma. Only a quoted value matches, so in the text with 7
  // and then "late" the second member is the one removed.
  static const std::regex member(R"(\s*,?\s*"signature"\s*:\s*"[^"]*")");
  return std::regex_replace(receipt, member, "", std::regex_constants::format_first_only);
}

// Receipts cut from pieces of real ones: the readers give what the
// expressions gave.
TEST(BillingReceiptTest, TheScannersReadShortTextsAsTheExpressionsDid) {
  // Fragments rather than whole members, so that random joins give misplaced separators, open
  // quotes and names without values next to well-formed members.
  const std::vector<std::string> pieces{"{",           "}",
                                        "\"",          ",",
                                        ":",           "=",
                                        " ",           "\t",
                                        "\n",          "\"signature\"",
                                        "\"orderId\"", "\"purchaseTime\"",
                                        "GPA.12",      "170",
                                        "0.5",         "-3",
                                        "true",        "\\\"",
                                        "abc",         "ticket_1_case0",
                                        "  ,  "};
  std::vector<std::string> texts{
      R"({"orderId":"GPA.1","productId":"ticket_1_case0","purchaseTime":17,"purchaseState":0,"signature":"c2ln"})",
      R"({"signature" : "c2ln" , "orderId" : 12, "purchaseTime":1,"purchaseState":0})",
      R"({"orderId":"a"  ,  "signature":"x"})",
      R"({"signature":7, "signature":"late"})",
      R"({"signature":"open)",
  };
  // The seed is fixed and the standard defines this generator's output exactly. Taking remainders
  // instead of a library distribution keeps the texts the same on every platform, so a failure can
  // be repeated.
  std::mt19937 random(143);
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    const int n = 1 + static_cast<int>(random() % 12);
    for (int k = 0; k < n; ++k) t += pieces[random() % pieces.size()];
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    for (const char* key : {"orderId", "purchaseTime", "signature"}) {
      EXPECT_EQ(Json::ReadJSonColon(t, key), PatternSearch(t, key, ':')) << t;
      auto want = PatternSearch(t, key, ':');
      // The colon is tried over the whole text before the equals sign is considered, so in a text
      // with "n"=1 followed by "n":2 the answer is 2.
      if (!want) want = PatternSearch(t, key, '=');
      EXPECT_EQ(Json::ReadJSon(t, std::string(key)), want) << t;
    }
    const Receipt r("ticket_1_case0", t, Receipt::TYPE_CONSUMABLE, 0);
    EXPECT_EQ(r.SignedText(), PatternSignedText(t)) << t;
    // The receipt reads its order from the adjusted text, not the raw one, so the expected value
    // has to take the same way; a missing order becomes an empty text.
    auto order = PatternSearch(Json::AdjustJson(t), "orderId", ':');
    if (!order) order = PatternSearch(Json::AdjustJson(t), "orderId", '=');
    EXPECT_EQ(r.GetOrderId(), order.value_or("")) << t;
  }
}

std::optional<std::string> PatternDecimal(const std::string& s) {
  static const std::regex number(R"(^\s*([+-]?)([0-9,]*)(\.([0-9]*))?\s*$)");
  std::smatch m;
  if (!std::regex_match(s, m, number)) return std::nullopt;
  std::string whole;
  for (char c : m[2].str())
    if (c != ',') whole += c;
  // At least one digit is needed on either side of the point, so a lone sign, comma or point is no
  // number.
  if (whole.empty() && m[4].str().empty()) return std::nullopt;
  // Leading zeros go, and a whole part that is empty or all zeros becomes a single 0: 007 gives 7
  // and .5 gives 0.5.
  size_t z = whole.find_first_not_of('0');
  whole = z == std::string::npos ? "0" : whole.substr(z);
  // A plus sign is dropped and a minus kept, even before 0. The point stays when no digits follow
  // it, so "7." is written as it is.
  return (m[1].str() == "-" ? "-" : "") + whole + (m[3].matched ? "." + m[4].str() : "");
}

TEST(BillingReceiptTest, NumbersAreWrittenAsTheExpressionReadThem) {
  const std::vector<std::string> pieces{" ", "\t", "+", "-", "0", "7", ",", ".", "x", "00"};
  std::mt19937 random(148);
  for (int i = 0; i < 3000; ++i) {
    std::string v;
    const int n = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < n; ++k) v += pieces[random() % pieces.size()];
    const auto number = PatternDecimal(v);
    // A value that is no number is expected in quotes exactly as given, with its blanks and
    // commas; the clean-up applies to numbers alone.
    EXPECT_EQ(Json::Record("n", v, ""), number ? "\"n\":" + *number : "\"n\":\"" + v + "\"") << '[' << v << ']';
  }
}

// A member value far longer than a stack of expression frames and a run of
// blanks before the signature read in one pass, as the billing service or
// the save may hand them over.
TEST(BillingReceiptTest, ALongValueAndALongBlankRunAreReadInOnePass) {
  const std::string payload(200000, 'p');
  const std::string digits(200000, '7');
  const std::string json = R"({"orderId":")" + payload + R"(","purchaseTime":)" + digits +
                           R"(,"purchaseState":0,"developerPayload":")" + payload + R"(","signature":"c2ln"})";
  EXPECT_EQ(Json::ReadJSon(json, std::string("developerPayload")), payload);
  EXPECT_EQ(Json::ReadJSonColon(json, "purchaseTime"), digits);
  const Receipt r("ticket_1_case0", json, Receipt::TYPE_CONSUMABLE, 0);
  EXPECT_EQ(r.GetOrderId(), payload);
  // The last 20 characters are the comma, the signature member and the closing brace: 1 + 11 + 1 +
  // 6 + 1. The brace is then put back.
  EXPECT_EQ(r.SignedText(), json.substr(0, json.size() - 20) + "}");
  // The receipt itself can be made and asked for its order; the time is converted to a number only
  // when the purchase is requested, and fails there.
  EXPECT_THROW(r.GetPurchase(), PurchaseFormatError) << "the time is too long for a number";
  const std::string adjusted = Json::AdjustJson(json);
  EXPECT_NE(adjusted.find(R"("purchaseTime":)" + digits), std::string::npos);

  const std::string blanks(200000, ' ');
  const Receipt spaced("ticket_1_case0",
                       R"({"purchaseTime":1,"purchaseState":0)" + blanks + "," + blanks + R"("signature")" + blanks +
                           ":" + blanks + R"("c2ln"})",
                       Receipt::TYPE_CONSUMABLE, 0);
  // The runs before and after the comma, and those around the colon, all go with the member,
  // leaving the brace directly behind the 0.
  EXPECT_EQ(spaced.SignedText(), R"({"purchaseTime":1,"purchaseState":0})");
  EXPECT_EQ(spaced.GetPurchase().GetSignature(), "c2ln");
  const std::string unclosed = R"({"signature")" + blanks + ":" + blanks + "\"" + payload;
  // A signature whose quote never closes is no complete member, so the text is left whole instead
  // of being cut at an arbitrary place.
  EXPECT_EQ(Receipt("p", unclosed, Receipt::TYPE_CONSUMABLE, 0).SignedText(), unclosed);
  EXPECT_EQ(Json::ReadJSon(unclosed, std::string("signature")), "");
  // The digits are carried over as text, so their count does not matter and nothing overflows;
  // only the blanks around them go.
  EXPECT_EQ(Json::Record("n", std::string(" ") + digits + " ", ""), "\"n\":" + digits);
}

// The signature covers the exact bytes: one added blank makes it fail. This is why a receipt's
// signed text must be the original with nothing but the signature member taken out.
TEST(BillingSignatureTest, OnlyTheStoreKeyVerifies) {
  const testing::TestKey& key = testing::SharedKey();
  const testing::TestKey other;
  const std::string text = R"({"orderId":"GPA.1","productId":"ticket_1_case0"})";
  // Every failing row differs from the first in a single input, so each shows one cause. Unusable
  // keys and signatures have to give false and not an exception, which would fail the test.
  struct Case {
    const char* what;
    std::string publicKey, data, signature;
    bool want;
  };
  // clang-format off
  const Case cases[] = {
      {"signed with the key", key.PublicBase64(), text, key.Sign(text), true},
      {"text changed", key.PublicBase64(), text + " ", key.Sign(text), false},
      {"another key", key.PublicBase64(), text, other.Sign(text), false},
      {"no key set", "", text, key.Sign(text), false},
      {"key not base64", "%%%%", text, key.Sign(text), false},
      {"key not a key", "QUJDRA==", text, key.Sign(text), false},
      {"no signature", key.PublicBase64(), text, "", false},
      {"signature not base64", key.PublicBase64(), text, "@@@@", false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(VerifyPurchaseSignature(c.publicKey, c.data, c.signature), c.want) << c.what;
}

}  // namespace
}  // namespace ardel::game::store
