#pragma once

#include "platform/store/query.h"
#include "platform/values/result.h"
#include "shell/tables/registers.h"

namespace qal {

class Book;

/// What a register holds; it decides the table of its entries.
enum class RegisterKind { purchases, sales };

/// The kind that a `status` or `typ_rej` field or a typed letter names; nothing unless it names one.
std::optional<RegisterKind> parse_register_kind(RegisterType letter);
/// "Z" or "S".
QString kind_letter(RegisterKind kind);
/// "ZAKUPY" or "SPRZEDAŻ", for titles.
QString kind_title(RegisterKind kind);

/// A well-formed register.
struct VatRegister {
    int number = 0;
    RegisterKind kind = RegisterKind::purchases;
    QString name;
    bool withdrawn = false; ///< a purchase register of withdrawn VAT, which counts with the opposite sign

    /// Nothing for a malformed row: one numbered 0 or of no known kind.
    static std::optional<VatRegister> of(const Rejestr& row);
};

/// The stored rows by number, all or of one kind.
Query<Rejestr> register_rows(const Book& book, std::optional<RegisterKind> only = {});
/// The register of that number; when `only` is given, one of the other kind counts as missing.
std::optional<VatRegister> find_register(const Book& book, int number, std::optional<RegisterKind> only = {});
/// The registers by number, all or of one kind.
std::vector<VatRegister> list_registers(const Book& book, std::optional<RegisterKind> only = {});
/// The number of the first register of a kind; 0 when there is none or no kind is given.
int lowest_register(const Book& book, std::optional<RegisterKind> kind);

/// Adds a register, unless its number is taken.
Result<> create_register(Book& book, const VatRegister& added);
/// Gives a register another name.
void rename_register(Book& book, int number, const QString& name);
/// Deletes a register, unless it has entries at this moment.
Result<> delete_register(Book& book, int number);
/// Deletes the rows with this number that are malformed as stored.
void remove_malformed_register(Book& book, int number);

} // namespace qal
