/*
 * Keeps a self-signed certificate and its private key as two PEM files, and replaces both together
 * when they no longer serve. The stored pair is first tested against the clock and the wanted
 * addresses. If any test fails, a new key is generated and saved, then a certificate is built
 * around it, signed with it and saved too. OpenSSL objects are held by owning pointers, so they
 * are freed on every path, including when a step throws.
 */
#include "backend/web/certificate.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/storage/crypto.h"
#include "engine/storage/files.h"

namespace zubo::backend {
namespace {

constexpr long SecondsPerDay = 24L * 60 * 60;
constexpr long LifetimeDays = 3650;

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Document = std::unique_ptr<X509, decltype(&X509_free)>;
using Extension = std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)>;

void Require(bool condition) {
  if (!condition) throw std::runtime_error("The backend's certificate could not be made");
}

// Gives a null buffer when the file cannot be opened, which the caller must check.
Buffer OpenFile(const std::filesystem::path& path) {
  return {BIO_new_file(path.c_str(), "r"), &BIO_free};
}

bool IsUsable(const Certificate& files, const std::vector<std::string>& addresses) {
  const Buffer publicFile = OpenFile(files.PublicFile);
  const Buffer keyFile = OpenFile(files.KeyFile);
  if (!publicFile || !keyFile) return false;
  const Document document(PEM_read_bio_X509(publicFile.get(), nullptr, nullptr, nullptr),
                          &X509_free);
  const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
  // The order matters: the later checks dereference the document and the key.
  // X509_cmp_current_time returns 0 for a date it cannot read, so the strict comparisons reject
  // that as well.
  return document && key && X509_check_private_key(document.get(), key.get()) == 1 &&
         X509_cmp_current_time(X509_get0_notBefore(document.get())) < 0 &&
         X509_cmp_current_time(X509_get0_notAfter(document.get())) > 0 &&
         std::ranges::all_of(addresses, [&document](const std::string& address) {
           return X509_check_ip_asc(document.get(), address.c_str(), 0) == 1;
         });
}

void AddExtension(X509& document, int id, const std::string& value) {
  const Extension extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()),
                            &X509_EXTENSION_free);
  // X509_add_ext stores a copy, so the local extension is still freed here. Position -1 appends
  // it.
  Require(extension && X509_add_ext(&document, extension.get(), -1) == 1);
}

Document SelfSign(EVP_PKEY& key, const std::vector<std::string>& addresses) {
  Document document(X509_new(), &X509_free);
  X509_set_version(document.get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(document.get()), 1);
  // A day early, for clients whose clock is behind.
  X509_gmtime_adj(X509_getm_notBefore(document.get()), -SecondsPerDay);
  // Counted from now, not from the start date: 3650 * 86400 = 315,360,000 seconds ahead.
  X509_gmtime_adj(X509_getm_notAfter(document.get()), LifetimeDays * SecondsPerDay);
  X509_set_pubkey(document.get(), &key);

  // The serial number is always 1, so the random part of the name is what tells one certificate
  // from the next.
  const std::string commonName = "ZuBo local backend " + engine::RandomHex(4);
  X509_NAME* name = X509_get_subject_name(document.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  // An issuer equal to the subject marks the certificate as self-signed.
  X509_set_issuer_name(document.get(), name);

  // For addresses A and B this gives "DNS:localhost,IP:A,IP:B". IsUsable later looks for the same
  // IP entries.
  AddExtension(*document, NID_subject_alt_name,
               fmt::format("DNS:localhost,IP:{}", fmt::join(addresses, ",IP:")));
  AddExtension(*document, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(*document, NID_ext_key_usage, "serverAuth");
  // Must come last, since the signature covers every field and extension set above. X509_sign
  // returns the signature's size, or 0 on failure.
  Require(X509_sign(document.get(), &key, EVP_sha256()) > 0);
  return document;
}

void Store(const Buffer& text, const std::filesystem::path& path, engine::FileAccess access) {
  char* bytes = nullptr;
  const auto size = static_cast<size_t>(BIO_get_mem_data(text.get(), &bytes));
  // An empty buffer means that writing the PEM text failed, so the result of that earlier call is
  // caught here.
  Require(size > 0 && engine::WriteFileAtomically(path, {bytes, size}, access));
}

void Make(const Certificate& files, const std::vector<std::string>& addresses) {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
  Require(key != nullptr);
  const Buffer keyText(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  // The key goes first. If saving the certificate then fails, an older certificate left behind
  // does not match the new key, and the next start makes a new pair.
  Store(keyText, files.KeyFile, engine::FileAccess::OwnerOnly);

  const Buffer publicText(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_X509(publicText.get(), SelfSign(*key, addresses).get());
  Store(publicText, files.PublicFile, engine::FileAccess::Everyone);
}

}  // namespace

Certificate Certificate::LoadOrMake(const std::filesystem::path& folder,
                                    const std::vector<std::string>& addresses) {
  Certificate files{folder / "certificate.pem", folder / "certificate.key"};
  if (!IsUsable(files, addresses)) Make(files, addresses);
  return files;
}

}  // namespace zubo::backend
