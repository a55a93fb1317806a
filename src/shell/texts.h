#pragma once

#include <QString>

namespace qal {

/// A digit or a letter of ASCII: what codes, formulas and normalised tax numbers are made of.
bool is_letter_or_digit(QChar character);

/// A folder as users write it: trimmed and with one trailing backslash; an empty text stays empty.
QString fun_pth(const QString& folder);
/// What follows the last backslash of a path.
QString ind_end(const QString& path);

/// Every blank replaced by "_".
QString fill_space(QString text);
/// Every blank removed.
QString del_space(QString text);
/// "_" for every character but ASCII letters, digits, blanks, `"*?!:,.-()_/@` and those of `extra`.
QString only_asc(QString text, const QString& extra = {});
/// The five characters that XML reserves, written as entities.
QString s_xml(QString text);

/// A tax number as it is sought and compared: its first 14 letters and digits. Unpadded, as tables keep it.
QString cnv_nip(const QString& text);

/// A postal code and its town as an address's one line; without a code, the town alone, since a leading blank would
/// read back as part of a code.
QString postal_line(const QString& postal_code, const QString& town);
/// The postal code and the town that such a line holds.
struct PostalTown {
    QString postal_code;
    QString town;
};
/// Reads a line that `postal_line` wrote, or one typed: a postal code stands apart from its town by a blank after its
/// six characters. Without one, as in a foreign address or a code typed shorter, the whole line is the town.
PostalTown split_postal_line(const QString& line);

/// The digits of a text.
QString only_dig(const QString& text);
/// The last nine digits of a text, in reverse order.
QString trans_9(const QString& text);
/// The text is not blank and holds nothing but ASCII letters and digits before its trailing blanks.
bool test_dos(const QString& text);
/// The digits of a telephone number, nine of them with Poland's prefix in front.
QString to_tel(const QString& text);

/// The text without trailing blanks and full stops; its first character always stays.
QString no_krop(QString text);
/// Zeros for the leading blanks.
QString add_zero(QString text);
/// Every `from` replaced by `to`.
QString rep_znak(QString text, QChar from, QChar to);
/// Every `character` removed.
QString del_znak(QString text, QChar character);
/// A carriage return for every "|".
QString cnv_kres(QString text);
/// The lines of a text, each ended by a carriage return, without the blank ones at its end.
QString del_ch13(const QString& text);
/// "/" and the text; nothing for a blank one.
QString fk_dop(const QString& text);

} // namespace qal
