#pragma once

#include <QString>

#include <map>

namespace qal {

/// Turns the paths that users type and settings keep (`c:\raporty`, `..\dane`) into real ones.
class Paths {
public:
    /// Drives are folders of `~/orvane`.
    Paths();
    /// Drives are folders of `drives_root`, each named by its letter in lower case.
    explicit Paths(QString drives_root);

    /// Lets one drive stand for a folder of its own.
    void set_drive(QChar letter, const QString& folder);

    /// The real path of `typed`, which need not exist; a relative or empty one is seen from the real folder `base`.
    QString resolve(const QString& typed, const QString& base) const;

private:
    QString drive_folder(QChar letter) const;

    QString drives_root_;
    std::map<QChar, QString> drives_;
};

/// The real path of `relative` under the real `folder`: names that exist match in any letter case, others stay.
QString path_in(const QString& folder, const QString& relative);

/// `text` without the characters that would take a file name out of its folder or that Windows forbids in one.
QString plain_file_name(QString text);

} // namespace qal
