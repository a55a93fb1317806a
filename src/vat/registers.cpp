/*
 * Looks up and maintains the list of VAT registers. Stored rows become `VatRegister` values only
 * through `VatRegister::of`, which rejects malformed ones, so `register_rows` can yield rows that
 * `list_registers` leaves out. Creating and deleting make their checks and changes inside one
 * write transaction, and a register's kind tells in which table to look for its entries.
 */
#include "vat/registers.h"

#include "vat/entry_tables.h"

namespace qal {

std::optional<RegisterKind> parse_register_kind(RegisterType letter)
{
    if (const auto named = letter.named())
        return *named == RegisterType::purchases ? RegisterKind::purchases : RegisterKind::sales;
    return std::nullopt;
}

QString kind_letter(RegisterKind kind)
{
    return RegisterType(kind == RegisterKind::purchases ? RegisterType::purchases : RegisterType::sales).text();
}

QString kind_title(RegisterKind kind)
{
    return kind == RegisterKind::purchases ? "ZAKUPY" : "SPRZEDAŻ";
}

std::optional<VatRegister> VatRegister::of(const Rejestr& row)
{
    const auto kind = parse_register_kind(row.status);
    if (!kind || row.rejestr == 0)
        return std::nullopt;
    return VatRegister{row.rejestr, *kind, row.nazwa, row.rodzaj.is_withdrawn()};
}

Query<Rejestr> register_rows(const Book& book, std::optional<RegisterKind> only)
{
    // The filter compares the stored letter, so a row whose letter names no kind turns up only
    // when no kind is asked for.
    return only ? book.rows(rejestry).where(&Rejestr::status, kind_letter(*only)) : book.rows(rejestry);
}

std::optional<VatRegister> find_register(const Book& book, int number, std::optional<RegisterKind> only)
{
    // Only the first row with the number is considered; if that one is malformed, the result is
    // nothing.
    const auto row = register_rows(book, only).key(number).first();
    return row ? VatRegister::of(*row) : std::nullopt;
}

std::vector<VatRegister> list_registers(const Book& book, std::optional<RegisterKind> only)
{
    std::vector<VatRegister> registers;
    register_rows(book, only).for_each([&](const Rejestr& row) {
        if (const auto listed = VatRegister::of(row))
            registers.push_back(*listed);
    });
    return registers;
}

int lowest_register(const Book& book, std::optional<RegisterKind> kind)
{
    const auto registers = kind ? list_registers(book, kind) : std::vector<VatRegister>();
    // 0 cannot be mistaken for a register, because `VatRegister::of` rejects that number.
    return registers.empty() ? 0 : registers.front().number;
}

Result<> create_register(Book& book, const VatRegister& added)
{
    // The transaction opens before the check, so that no other writer can take the number between
    // the check and the insertion. The check looks at raw rows, so a malformed row occupies its
    // number too.
    Transaction transaction = book.write();
    if (book.rows(rejestry).key(added.number).exists())
        return nic_z_tego("Ten numer jest już zajęty, nie mogę go użyć...");

    // The mark has a meaning only for purchases; on a sales register it is dropped without a
    // refusal.
    const bool withdrawn = added.withdrawn && added.kind == RegisterKind::purchases;
    book.insert(REJESTRY, {added.number, added.name, kind_letter(added.kind),
                           withdrawn ? WithdrawnMark::withdrawn : WithdrawnMark()});
    transaction.commit();
    return {};
}

void rename_register(Book& book, int number, const QString& name)
{
    book.set(book.rows(rejestry).key(number), &Rejestr::nazwa, name);
}

Result<> delete_register(Book& book, int number)
{
    // Opened before the search for entries, so that none can be added between the search and the
    // removal. The refusal returns without a commit.
    Transaction transaction = book.write();
    const auto doomed = find_register(book, number);
    const auto has_entries = [&](auto table) { return book.rows(table.by_key).key(number).exists(); };
    if (doomed && with_entry_table(doomed->kind, has_entries))
        return nic_z_tego("Ten rejestr ma zapisy, nie mogę go usunąć...");

    book.remove(book.rows(rejestry).key(number));
    transaction.commit();
    return {};
}

void remove_malformed_register(Book& book, int number)
{
    Transaction transaction = book.write();
    // Each row is judged again as it is stored now, and removed by record number rather than by
    // key, so a well-formed register with the same number stays.
    for (const Rejestr& row : book.rows(rejestry).key(number).all())
        if (!VatRegister::of(row))
            book.remove(REJESTRY, row.recno);
    transaction.commit();
}

} // namespace qal
