/*
 * Reads and extends the contractor and employee tables that sibling systems keep as DBF files in
 * their folders. The readers have three outcomes that callers must tell apart: a refusal for a
 * file that opens but cannot be read, an empty optional for no access, and the rows themselves.
 * Employees are stored in a layout of their own and converted on the way in and out. The writers
 * append only to a table without an index, and they derive `nip_0` from `nip` themselves.
 */
#include "ledger/sibling_register.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/error.h"
#include "shell/texts.h"

#include <algorithm>

namespace qal {
namespace {

// The employee table keeps name and address in separate columns where `SiblingCard` has numbered
// name lines; `card_of` and `employee_of` translate between the two.
#define EMPLOYEE_FIELDS(FIELD) \
    FIELD(kod, N<6>)           \
    FIELD(nazwa, C<60>)        \
    FIELD(nazwisko, C<60>)     \
    FIELD(imie, C<60>)         \
    FIELD(kod_poczt, C<6>)     \
    FIELD(miasto, C<60>)       \
    FIELD(adres, C<60>)        \
    FIELD(nip, C<15>)          \
    FIELD(nip_0, C<15>)
QAL_ROW(Employee, EMPLOYEE_FIELDS);

SiblingCard card_of(const Employee& employee)
{
    // This covers `kod`, `nazwa`, `nip` and `nip_0`, which both rows have under the same name. The
    // name lines are mapped by hand, and `info` stays empty, as an employee has none.
    auto card = copy_by_name<SiblingCard>(employee);
    card.nazwa_1 = employee.nazwisko;
    card.nazwa_2 = employee.imie;
    card.nazwa_3 = postal_line(employee.kod_poczt, employee.miasto);
    card.nazwa_4 = employee.adres;
    return card;
}

Employee employee_of(const SiblingCard& card)
{
    auto employee = copy_by_name<Employee>(card);
    employee.nazwisko = card.nazwa_1;
    employee.imie = card.nazwa_2;
    // Reverses the `postal_line` of `card_of`, since the table keeps postcode and town apart.
    const PostalTown postal = split_postal_line(card.nazwa_3);
    employee.kod_poczt = postal.postal_code;
    employee.miasto = postal.town;
    employee.adres = card.nazwa_4;
    return employee;
}

QString table_path(const QString& folder, SiblingTable table)
{
    // The order must follow `SiblingTable`, whose value is the index: employees is 2 and gives
    // PRAC.DBF. `no_sibling_access` picks its letter by the same value.
    constexpr std::array names{"ODBIORCY.DBF", "DOSTAWCY.DBF", "PRAC.DBF"};
    return path_in(folder, names[static_cast<size_t>(table)]);
}

bool holds_any(const QString& folder, std::initializer_list<const char*> names)
{
    return std::ranges::any_of(names, [&](const char* name) { return file_exists(path_in(folder, name)); });
}

bool holds_system(const QString& folder, SiblingTable table)
{
    // Employees are recognised by a container alone, so PRAC.DBF itself may still be missing. For
    // the other two registers both tables must exist, even if just one is wanted.
    if (table == SiblingTable::employees)
        return holds_any(folder, {"WUD.DBC", "TEV.DBC"});
    return has_sibling_container(folder) && file_exists(table_path(folder, SiblingTable::customers)) &&
           file_exists(table_path(folder, SiblingTable::suppliers));
}

/// A sibling's file, or nothing when there is none or it cannot be opened: the user is told that there is no access.
std::optional<InputFile> open_file(const QString& path)
{
    if (!file_exists(path))
        return std::nullopt;
    // A failure to open becomes nothing, so callers cannot tell it from a missing file. Only what
    // fails later, in `read_dbf` or in the conversion to rows, is a refusal.
    try {
        return InputFile::read(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// A sibling's table, or nothing as `open_file` gives it. A file that opens but cannot be read is refused at its
/// record, so that the user learns which one to mend.
Read<std::optional<DbfTable>> open_table(const QString& path)
{
    const auto file = open_file(path);
    if (!file)
        return std::optional<DbfTable>();
    auto table = read_dbf(*file);
    if (!table)
        return table.refusal();
    return std::optional(std::move(*table));
}

/// The rows of a table that `open_table` opens, as `Row`s; refused at the record whose number does not fit its field.
template <class Row>
Read<std::optional<std::vector<Row>>> open_rows(const QString& path)
{
    const auto file = open_file(path);
    if (!file)
        return std::optional<std::vector<Row>>();
    const auto table = read_dbf(*file);
    if (!table)
        return table.refusal();
    auto rows = table->template as<Row>(*file, FilePart::record);
    if (!rows)
        return rows.refusal();
    return std::optional(std::move(*rows));
}

} // namespace

bool has_sibling_container(const QString& folder)
{
    return holds_any(folder, {"HOB.DBC", "TEV.DBC", "JOX.DBC"});
}

bool has_sibling_register(const QString& folder, SiblingTable table)
{
    // The second test matters for employees, whose table `holds_system` does not look for.
    return holds_system(folder, table) && file_exists(table_path(folder, table));
}

Read<std::optional<std::vector<SiblingCard>>> read_sibling_cards(const QString& folder, SiblingTable table)
{
    // Customers and suppliers are read straight into `SiblingCard`; only employees need the detour
    // through their own layout.
    if (table != SiblingTable::employees)
        return open_rows<SiblingCard>(table_path(folder, table));
    const auto employees = open_rows<Employee>(table_path(folder, table));
    if (!employees)
        return employees.refusal();
    if (!*employees)
        return std::optional<std::vector<SiblingCard>>();
    std::vector<SiblingCard> cards;
    std::ranges::transform(**employees, std::back_inserter(cards), card_of);
    return std::optional(std::move(cards));
}

Read<std::optional<std::vector<SiblingCard>>> open_sibling_register(const QString& folder, SiblingTable table)
{
    if (!holds_system(folder, table))
        return std::optional<std::vector<SiblingCard>>();
    return read_sibling_cards(folder, table);
}

Read<std::optional<std::vector<SiblingEmployee>>> open_sibling_employees(const QString& folder)
{
    constexpr SiblingTable table = SiblingTable::employees;
    if (!holds_system(folder, table))
        return std::optional<std::vector<SiblingEmployee>>();
    return open_rows<SiblingEmployee>(table_path(folder, table));
}

Refusal no_sibling_access(std::optional<SiblingTable> table)
{
    // Suppliers give the letter D; without a table the brackets stay empty.
    const QString letter = table ? QString("ODP").mid(static_cast<int>(*table), 1) : QString();
    return {"Brak dostępu do kartoteki kontrahentów...", "Nic z tego... (" + letter + ')', {}, 4};
}

Result<> add_sibling_card(const QString& folder, SiblingTable table, SiblingCard card)
{
    const auto read = open_sibling_register(folder, table);
    if (!read)
        return read.refusal().refusal();
    const auto& cards = *read;
    if (cards && std::ranges::count(*cards, card.kod, &SiblingCard::kod) > 0)
        return nic_z_tego(
            QString("Kontrahent o numerze: (%1) już istnieje, nie mogę go założyć powtórnie...").arg(card.kod));
    const QString path = table_path(folder, table);
    if (!cards || dbf_names_index(path))
        return no_sibling_access(table);

    // Replaces whatever `nip_0` the caller gave, so that it cannot disagree with `nip`.
    card.nip_0 = cnv_nip(card.nip);
    if (table == SiblingTable::employees)
        append_to_dbf(path, std::vector{employee_of(card)});
    else
        append_to_dbf(path, std::vector{card});
    return {};
}

Result<> store_sibling_customer(const QString& folder, SiblingCustomer customer, QStringList fields)
{
    if (!holds_system(folder, SiblingTable::customers))
        return no_sibling_access(SiblingTable::customers);
    const QString path = table_path(folder, SiblingTable::customers);
    const DbfTable stored = read_dbf(path);
    const int code = stored.column_of(u"kod");
    if (code < 0)
        return no_sibling_access(SiblingTable::customers);

    // This has to come before `rows` is made, which copies the customer. An update writes `nip_0`
    // only together with `nip`.
    customer.nip_0 = cnv_nip(customer.nip);
    if (fields.contains("nip"))
        fields << "nip_0";
    const std::vector rows{customer};
    // The view limits an update to the wanted fields and `kod`, which equals the number of the
    // card found. Appending uses `rows` itself and thus the whole customer.
    const TableView view = TableView(rows).only(fields << "kod");
    // The first card with the number is updated and the search ends there, so an index stands in
    // the way of a new card only.
    for (size_t row = 0; row < stored.rows.size(); ++row)
        if (as_number(stored.rows[row][size_t(code)], 0).units == customer.kod) {
            update_dbf_record(path, stored.places[row], view);
            return {};
        }
    // A new card is whole, so that its numbers read as 0 rather than as nothing.
    if (dbf_names_index(path))
        return no_sibling_access(SiblingTable::customers);
    append_to_dbf(path, rows);
    return {};
}

Read<std::optional<ServiceTables>> open_muv(const QString& folder)
{
    const auto orders = open_table(path_in(folder, "zlecenia.dbf"));
    if (!orders)
        return orders.refusal();
    const auto invoices = open_table(path_in(folder, "faktury.dbf"));
    if (!invoices)
        return invoices.refusal();
    // Both tables are read before this test, so unreadable invoices are refused even when the
    // orders are missing.
    if (!*orders || !*invoices)
        return std::optional<ServiceTables>();
    return std::optional(ServiceTables{std::move(**orders), std::move(**invoices)});
}

Read<std::optional<std::vector<SiblingStaff>>> read_sibling_staff(const QString& folder)
{
    if (!holds_system(folder, SiblingTable::employees))
        return std::optional<std::vector<SiblingStaff>>();
    auto staff = open_rows<SiblingStaff>(table_path(folder, SiblingTable::employees));
    // A refusal and an absent register pass through as they are. Groups and numbers (A, 7), (B,
    // 2), (A, 3) come out as (A, 3), (A, 7), (B, 2); equal pairs keep the order of the file.
    if (staff && *staff)
        std::ranges::stable_sort(**staff, [](const SiblingStaff& one, const SiblingStaff& other) {
            return std::pair(one.grupa, one.kod) < std::pair(other.grupa, other.kod);
        });
    return staff;
}

} // namespace qal
