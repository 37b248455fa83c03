#include "game/services/store/BillingData.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <regex>

namespace ardel::game::store {
namespace {

std::optional<std::string> Search(const std::string& json, const std::string& key, char sep) {
  // The key goes into the pattern as it stands (keys are plain words here).
  const std::string pattern = "\"" + key + "\"\\s*" + (sep == ':' ? ":" : "=") +
                              "\\s*(\"[^\"]*\"|[0-9.]*)";
  std::smatch m;
  try {
    if (!std::regex_search(json, m, std::regex(pattern))) return std::nullopt;
  } catch (const std::regex_error&) {
    return std::nullopt;
  }
  std::string v = m[1].str();
  size_t b = 0, e = v.size();
  while (b < e && v[b] == '"') ++b;
  while (e > b && v[e - 1] == '"') --e;
  return v.substr(b, e - b);
}

std::string ResolveEscapes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += c; break;
    }
  }
  return out;
}

// The decimal form of `s` when it reads as a number: sign, blanks around,
// digits with group separators and one point; leading zeros are dropped and
// fraction digits kept as written.
std::optional<std::string> CanonicalDecimal(const std::string& s) {
  static const std::regex number(R"(^\s*([+-]?)([0-9,]*)(\.([0-9]*))?\s*$)");
  std::smatch m;
  if (!std::regex_match(s, m, number)) return std::nullopt;
  std::string whole;
  for (char c : m[2].str())
    if (c != ',') whole += c;
  const std::string fraction = m[4].str();
  if (whole.empty() && fraction.empty()) return std::nullopt;
  size_t z = whole.find_first_not_of('0');
  whole = z == std::string::npos ? "0" : whole.substr(z);
  std::string out = (m[1].str() == "-" ? "-" : "") + whole;
  if (m[3].matched) out += "." + fraction;
  return out;
}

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
  if (clean.empty() || clean.size() % 4 != 0) return {};
  std::vector<unsigned char> out(clean.size() / 4 * 3);
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                          static_cast<int>(clean.size()));
  if (n < 0) return {};
  size_t pad = 0;
  if (clean.back() == '=') ++pad;
  if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
  out.resize(static_cast<size_t>(n) - pad);
  *ok = true;
  return out;
}

}  // namespace

std::optional<std::string> Json::ReadJSon(const std::optional<std::string>& json,
                                          const std::optional<std::string>& key) {
  if (!json || !key) return std::nullopt;
  if (auto v = Search(*json, *key, ':')) return v;
  return Search(*json, *key, '=');
}

std::optional<std::string> Json::ReadJSonColon(const std::optional<std::string>& json,
                                               const std::string& key) {
  if (!json) return std::nullopt;
  return Search(*json, key, ':');
}

std::string Json::Record(const std::string& type, const std::optional<std::string>& value,
                         const std::string& tag, std::vector<std::string>* log) {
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

std::string Json::AdjustJson(const std::string& receipt) {
  std::string bare;
  for (char c : receipt)
    if (c != '\\') bare += c;
  static const char* const names[] = {"orderId", "packageName", "productId",
                                      "purchaseTime", "purchaseState", "developerPayload",
                                      "token", "purchaseToken", "signature"};
  std::vector<std::string> records;
  for (const char* name : names) {
    auto v = ReadJSon(bare, std::string(name));
    if (v && !v->empty()) records.push_back(Record(name, v, ""));
  }
  return MakeJson(records);
}

SkuDetails::SkuDetails(const std::string& itemType, const std::string& json)
    : mItemType(itemType), mJson(json) {
  mSku = Json::ReadJSonColon(json, "productId");
  mType = Json::ReadJSonColon(json, "type");
  mPrice = Json::ReadJSonColon(json, "price");
  mTitle = Json::ReadJSonColon(json, "title");
  mDescription = Json::ReadJSonColon(json, "description");
}

Purchase::Purchase(const std::string& itemType, const std::string& json,
                   const std::string& signature)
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
  if (mItemType == IabHelper::ITEM_TYPE_SUBS && mOrderId.empty() && token)
    mOrderId = mToken.substr(0, mToken.find('.'));
  mSignature = signature;
}

Purchase Purchase::WithOrderId(const std::string& orderId) {
  Purchase p;
  p.mOrderId = orderId;
  return p;
}

const SkuDetails* Inventory::GetSkuDetails(const std::string& sku) const {
  auto it = mSkuMap.find(sku);
  return it == mSkuMap.end() ? nullptr : &it->second;
}

const Purchase* Inventory::GetPurchase(const std::string& sku) const {
  auto it = mPurchaseMap.find(sku);
  return it == mPurchaseMap.end() ? nullptr : &it->second;
}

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

bool VerifyPurchaseSignature(const std::string& publicKeyBase64, const std::string& signedData,
                             const std::string& signatureBase64) {
  if (publicKeyBase64.empty() || signedData.empty() || signatureBase64.empty()) return false;
  bool ok = false;
  std::vector<unsigned char> der = DecodeBase64(publicKeyBase64, &ok);
  if (!ok) return false;
  std::vector<unsigned char> sig = DecodeBase64(signatureBase64, &ok);
  if (!ok || sig.empty()) return false;
  const unsigned char* p = der.data();
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())), EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1)
    return false;
  return EVP_DigestVerify(ctx.get(), sig.data(), sig.size(),
                          reinterpret_cast<const unsigned char*>(signedData.data()),
                          signedData.size()) == 1;
}

}  // namespace ardel::game::store
