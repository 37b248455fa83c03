/*
 * Reads members out of JSON-like text by searching for the quoted key instead of parsing, writes
 * such text back, and checks signatures with OpenSSL. SkuDetails and Purchase fill their fields
 * through the colon reader, which does not tell nesting levels apart: the first fitting key
 * anywhere counts. In the other direction Record forms one member and MakeJson joins them;
 * AdjustJson uses both directions to rewrite a receipt. Missing texts become none or empty, while
 * a missing purchase time or state throws.
 */
#include "game/services/store/BillingData.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string_view>

namespace ardel::game::store {
namespace {

// The blanks of the billing service's texts: space, tab, line feed,
// vertical tab, form feed and carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the first member "key" that is followed by blanks, `sep` and
// blanks: a double-quoted run without its quotes, or else the run of digits
// and dots there (empty for another value form). One pass over the text, no
// deeper than a loop: the texts come from the billing service and the save.
std::optional<std::string> Search(std::string_view json, const std::string& key, char sep) {
  const std::string quoted = "\"" + key + "\"";
  for (size_t at = json.find(quoted); at != std::string_view::npos; at = json.find(quoted, at + 1)) {
    size_t i = at + quoted.size();
    while (i < json.size() && IsBlank(json[i])) ++i;
    // A hit without the separator is the key's text standing as a value. Looking for type in
    // {"a":"type","type":"x"}, the first hit is followed by a comma and passed over, and the
    // second gives x.
    if (i == json.size() || json[i] != sep) continue;
    ++i;
    while (i < json.size() && IsBlank(json[i])) ++i;
    if (i < json.size() && json[i] == '"') {
      const size_t close = json.find('"', i + 1);
      if (close != std::string_view::npos) return std::string(json.substr(i + 1, close - i - 1));
    }
    // Values such as true or -5, and a quote that never closes, stop this run at once, so the
    // result is an empty text and not none.
    size_t e = i;
    while (e < json.size() && (IsDigit(json[e]) || json[e] == '.')) ++e;
    return std::string(json.substr(i, e - i));
  }
  return std::nullopt;
}

// Turns \n, \t and \r into their control characters; before any other character the backslash is
// just dropped, and one at the very end is kept.
std::string ResolveEscapes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

// The decimal form of `s` when it reads as a number: sign, blanks around,
// digits with group separators and one point; leading zeros are dropped and
// fraction digits kept as written.
std::optional<std::string> CanonicalDecimal(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::string whole;
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == ','); ++i)
    if (s[i] != ',') whole += s[i];
  const bool point = i < s.size() && s[i] == '.';
  std::string fraction;
  if (point)
    for (++i; i < s.size() && IsDigit(s[i]); ++i) fraction += s[i];
  while (i < s.size() && IsBlank(s[i])) ++i;
  // Any leftover character, or no digit at all, means the text is not a number: "12a" gives none,
  // while " -007.50 " gives "-7.50", "1,200" gives "1200" and ".5" gives "0.5".
  if (i != s.size() || (whole.empty() && fraction.empty())) return std::nullopt;
  size_t z = whole.find_first_not_of('0');
  whole = z == std::string::npos ? "0" : whole.substr(z);
  std::string out = (negative ? "-" : "") + whole;
  if (point) out += "." + fraction;
  return out;
}

// The whole text must be used up: for "12.5" stoll stops after 2 of 4 characters, which throws. An
// overflowing number makes stoll itself throw, and used = 0 then leads to the same error.
int64_t WholeNumber(const std::optional<std::string>& v, const char* what) {
  if (!v || v->empty()) throw PurchaseFormatError(std::string("purchase without ") + what);
  size_t used = 0;
  int64_t n = 0;
  try {
    n = std::stoll(*v, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != v->size()) throw PurchaseFormatError(std::string("purchase with a bad ") + what);
  return n;
}

std::vector<unsigned char> DecodeBase64(const std::string& text, bool* ok) {
  std::string clean;
  for (char c : text)
    if (c != '\n' && c != '\r' && c != ' ') clean += c;
  *ok = false;
  // Base64 comes in groups of 4 characters for 3 bytes, so another length is refused before
  // decoding.
  if (clean.empty() || clean.size() % 4 != 0) return {};
  std::vector<unsigned char> out(clean.size() / 4 * 3);
  int n =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (n < 0) return {};
  // EVP_DecodeBlock counts the padding as zero bytes. "TWE=" reports 3 bytes, and the one '=' cuts
  // that to the 2 real ones.
  size_t pad = 0;
  if (clean.back() == '=') ++pad;
  if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
  out.resize(static_cast<size_t>(n) - pad);
  *ok = true;
  return out;
}

}  // namespace

// The colon form is tried over the whole text first, so a colon member wins over an '=' member
// that stands earlier.
std::optional<std::string> Json::ReadJSon(const std::optional<std::string>& json,
                                          const std::optional<std::string>& key) {
  if (!json || !key) return std::nullopt;
  if (auto v = Search(*json, *key, ':')) return v;
  return Search(*json, *key, '=');
}

std::optional<std::string> Json::ReadJSonColon(const std::optional<std::string>& json, const std::string& key) {
  if (!json) return std::nullopt;
  return Search(*json, key, ':');
}

// An absent or empty value is written as "". A value that reads as a number is written bare in its
// canonical form, so "0012" becomes 12. log may be null, which skips the two lines.
std::string Json::Record(const std::string& type, const std::optional<std::string>& value, const std::string& tag,
                         std::vector<std::string>* log) {
  std::string text;
  if (!value || value->empty()) {
    if (log) {
      if (!tag.empty()) log->push_back("--- " + tag + " に未設定の項目があります ---");
      log->push_back("type:" + type);
    }
  } else {
    text = ResolveEscapes(*value);
  }
  if (auto n = CanonicalDecimal(text)) return "\"" + type + "\":" + *n;
  return "\"" + type + "\":\"" + text + "\"";
}

std::string Json::MakeJson(const std::vector<std::string>& records) {
  std::string out = "{";
  for (size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
  return out + "}";
}

// Backslashes are removed first, so that keys of a receipt embedded as a string, such as
// \"orderId\", can be found. Only the members named below survive, in that order, and absent or
// empty ones are left out.
std::string Json::AdjustJson(const std::string& receipt) {
  std::string bare;
  for (char c : receipt)
    if (c != '\\') bare += c;
  static const char* const names[] = {"orderId",      "packageName",   "productId",
                                      "purchaseTime", "purchaseState", "developerPayload",
                                      "token",        "purchaseToken", "signature"};
  std::vector<std::string> records;
  for (const char* name : names) {
    auto v = ReadJSon(bare, std::string(name));
    if (v && !v->empty()) records.push_back(Record(name, v, ""));
  }
  return MakeJson(records);
}

// Absent members stay none here, unlike in Purchase, where absent texts become empty.
SkuDetails::SkuDetails(const std::string& itemType, const std::string& json) : mItemType(itemType), mJson(json) {
  mSku = Json::ReadJSonColon(json, "productId");
  mType = Json::ReadJSonColon(json, "type");
  mPrice = Json::ReadJSonColon(json, "price");
  mTitle = Json::ReadJSonColon(json, "title");
  mDescription = Json::ReadJSonColon(json, "description");
}

// Throws PurchaseFormatError when the time or the state is absent or not a whole number; callers
// must expect that from any text they pass.
Purchase::Purchase(const std::string& itemType, const std::string& json, const std::string& signature)
    : mItemType(itemType), mOriginalJson(json) {
  auto read = [&](const char* key) { return Json::ReadJSonColon(json, key); };
  mOrderId = read("orderId").value_or("");
  mPackageName = read("packageName").value_or("");
  mSku = read("productId").value_or("");
  mPurchaseTime = WholeNumber(read("purchaseTime"), "purchaseTime");
  mPurchaseState = static_cast<int32_t>(WholeNumber(read("purchaseState"), "purchaseState"));
  mDeveloperPayload = read("developerPayload").value_or("");
  auto token = read("token");
  if (!token) token = read("purchaseToken");
  mToken = token.value_or("");
  // A subscription without an order id takes the part of its token before the first dot: "abc.def"
  // gives "abc". Without a dot find returns npos and the whole token is used.
  if (mItemType == IabHelper::ITEM_TYPE_SUBS && mOrderId.empty() && token)
    mOrderId = mToken.substr(0, mToken.find('.'));
  mSignature = signature;
}

// Reads no text, so it cannot fail on the format; all other fields keep their defaults.
Purchase Purchase::WithOrderId(const std::string& orderId) {
  Purchase p;
  p.mOrderId = orderId;
  return p;
}

// The pointer leads into the map and stays valid until the inventory is destroyed or replaced;
// adding other products does not move it.
const SkuDetails* Inventory::GetSkuDetails(const std::string& sku) const {
  auto it = mSkuMap.find(sku);
  return it == mSkuMap.end() ? nullptr : &it->second;
}

const Purchase* Inventory::GetPurchase(const std::string& sku) const {
  auto it = mPurchaseMap.find(sku);
  return it == mPurchaseMap.end() ? nullptr : &it->second;
}

// The ids come in sorted order, that of the map, not in the order they were added.
std::vector<std::string> Inventory::GetAllOwnedSkus() const {
  std::vector<std::string> out;
  for (const auto& [sku, p] : mPurchaseMap) out.push_back(sku);
  return out;
}

std::vector<std::string> Inventory::GetAllOwnedSkus(const std::string& itemType) const {
  std::vector<std::string> out;
  for (const auto& [sku, p] : mPurchaseMap)
    if (p.GetItemType() == itemType) out.push_back(sku);
  return out;
}

std::vector<Purchase> Inventory::GetAllPurchases() const {
  std::vector<Purchase> out;
  for (const auto& [sku, p] : mPurchaseMap) out.push_back(p);
  return out;
}

// Each step that fails returns false, so true comes only from a completed check of signedData,
// byte for byte as received.
bool VerifyPurchaseSignature(const std::string& publicKeyBase64, const std::string& signedData,
                             const std::string& signatureBase64) {
  if (publicKeyBase64.empty() || signedData.empty() || signatureBase64.empty()) return false;
  bool ok = false;
  std::vector<unsigned char> der = DecodeBase64(publicKeyBase64, &ok);
  if (!ok) return false;
  std::vector<unsigned char> sig = DecodeBase64(signatureBase64, &ok);
  if (!ok || sig.empty()) return false;
  // d2i_PUBKEY advances the pointer it is given, hence a separate p.
  const unsigned char* p = der.data();
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())),
                                                          EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1) return false;
  // OpenSSL returns 1 for a match, and 0 or a negative number otherwise, so the result is compared
  // with 1 and not taken as a truth value.
  return EVP_DigestVerify(ctx.get(), sig.data(), sig.size(), reinterpret_cast<const unsigned char*>(signedData.data()),
                          signedData.size()) == 1;
}

}  // namespace ardel::game::store
