/*
 * Keeps secrets in two ways, both through libsodium. Passwords become one-way digests that can
 * only be checked against a password, while settings are sealed with a key from a file so that
 * they can be read back. A sealed setting is the mark followed by the base64 form of the nonce and
 * the box. `protect` makes the key when the file holds none of the right length, while `reveal`
 * only reads it.
 */
#include "platform/system/secrets.h"

#include "platform/values/error.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <sodium.h>

#include <array>
#include <new>
#include <stdexcept>

namespace qal {
namespace {

// The verification takes an array of this many characters, which the padding in `password_matches`
// must fill.
static_assert(password_digest_width >= crypto_pwhash_argon2id_STRBYTES);

constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype seal_size = crypto_secretbox_MACBYTES;
constexpr QLatin1String protected_mark("secretbox:");

void start_sodium()
{
    // A repeated call returns 1 and does nothing, so every operation may start with this; only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray random_bytes(qsizetype count)
{
    QByteArray data(count, '\0');
    randombytes_buf(data.data(), data.size());
    return data;
}

} // namespace

QString password_digest(const QString& password)
{
    start_sodium();
    const QByteArray text = password.toUtf8();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> digest{};
    // Picks a random salt on each call, so the same password gives a different digest every time,
    // and two digests cannot be compared as text. The usual cause of a failure is that the memory
    // for the hash could not be had.
    if (crypto_pwhash_argon2id_str(digest.data(), text.constData(), text.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(digest.data());
}

bool is_password_digest(const QString& text)
{
    // The length matters too: a short password in clear might begin with the prefix.
    return text.startsWith(crypto_pwhash_argon2id_STRPREFIX) && text.size() > crypto_pwhash_argon2id_SALTBYTES * 2;
}

bool password_matches(const QString& password, const QString& digest)
{
    start_sodium();
    const QByteArray text = password.toUtf8();
    const QByteArray stored = digest.toLatin1().leftJustified(password_digest_width, '\0');
    return crypto_pwhash_argon2id_str_verify(stored.constData(), text.constData(), text.size()) == 0;
}

UserSecrets::UserSecrets()
    : UserSecrets(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvane-qal/secret.key")
{
}

UserSecrets::UserSecrets(QString key_file) : key_file_(std::move(key_file)) {}

QString UserSecrets::protect(const QString& secret) const
{
    if (secret.isEmpty())
        return {};

    start_sodium();
    QByteArray key = stored_key();
    if (key.size() != key_size)
        key = create_key();

    const QByteArray text = secret.toUtf8();
    // A nonce must not repeat under one key. It is no secret, and it travels in front of the box
    // because `reveal` needs the same one.
    const QByteArray nonce = random_bytes(nonce_size);
    // The box is longer than the text by its authentication tag: 5 bytes of text give a box of 5 +
    // 16 = 21, and with the 24 bytes of the nonce 45 bytes become 60 characters of base64.
    QByteArray box(text.size() + seal_size, '\0');
    crypto_secretbox_easy(bytes(box), bytes(text), text.size(), bytes(nonce), bytes(key));
    return protected_mark + QString::fromLatin1(QByteArray(nonce + box).toBase64());
}

bool UserSecrets::is_protected(const QString& text)
{
    return text.startsWith(protected_mark);
}

std::optional<QString> UserSecrets::reveal(const QString& protected_text) const
{
    if (protected_text.isEmpty())
        return QString();

    start_sodium();
    const QByteArray key = stored_key();
    const QByteArray sealed = QByteArray::fromBase64(protected_text.mid(protected_mark.size()).toLatin1());
    // The length is checked before the cuts below, which need a whole nonce and would otherwise
    // give the text a negative size.
    if (!is_protected(protected_text) || key.size() != key_size || sealed.size() < nonce_size + seal_size)
        return std::nullopt;

    const QByteArray nonce = sealed.first(nonce_size);
    const QByteArray box = sealed.sliced(nonce_size);
    QByteArray text(box.size() - seal_size, '\0');
    // The tag is checked before anything is decrypted, so a wrong key or a changed byte gives
    // nothing rather than garbage.
    if (crypto_secretbox_open_easy(bytes(text), bytes(box), box.size(), bytes(nonce), bytes(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(text);
}

QByteArray UserSecrets::stored_key() const
{
    QFile file(key_file_);
    if (!file.exists())
        return {};
    // An unreadable key must not pass for a missing one, or a new key would orphan every protected setting.
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorKind::denied, "Nie można odczytać klucza użytkownika", key_file_);
    return file.readAll();
}

QByteArray UserSecrets::create_key() const
{
    const QByteArray key = random_bytes(key_size);
    QDir().mkpath(QFileInfo(key_file_).absolutePath());

    // The file is closed to others before the key goes into it.
    QSaveFile file(key_file_);
    // The steps stop at the first failure. Only `commit` puts the new file in place, so until then
    // a file already there stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(key) == key_size && file.flush() && file.commit();
    if (!written)
        throw Error(ErrorKind::io, "Nie można zapisać klucza użytkownika", key_file_);
    return key;
}

} // namespace qal
