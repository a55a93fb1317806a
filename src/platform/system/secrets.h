#pragma once

#include <QString>

#include <optional>

namespace qal {

/// No digest is longer than this.
inline constexpr int password_digest_width = 128;

/// A salted Argon2id digest of the password, as printable text that names its own parameters.
QString password_digest(const QString& password);

/// Tells a digest from any other text, such as a password that an old book holds in clear.
bool is_password_digest(const QString& text);

/// The password is the one that the digest was made from.
bool password_matches(const QString& password, const QString& digest);

/// Protects a setting that must be read back, with a key file that only the current user can read.
class UserSecrets {
public:
    /// Uses the key file in the user's configuration folder.
    UserSecrets();
    /// Uses the given key file, which is made on the first `protect`.
    explicit UserSecrets(QString key_file);

    /// Printable text that reveals nothing of the secret; an empty secret stays empty.
    QString protect(const QString& secret) const;
    /// Tells what `protect` gave, for whichever user, from a secret that an older file holds in clear.
    static bool is_protected(const QString& text);
    /// The secret again; nothing when the text was altered or protected for somebody else.
    std::optional<QString> reveal(const QString& protected_text) const;

private:
    QByteArray stored_key() const;
    QByteArray create_key() const;

    QString key_file_;
};

} // namespace qal
