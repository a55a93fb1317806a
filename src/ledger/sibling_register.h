#pragma once

#include "platform/files/data_table.h"
#include "platform/files/reading.h"
#include "platform/values/result.h"
#include "platform/values/row.h"
#include "shell/yes_no.h"

// The central contractor registers that sibling systems of the family keep as DBF tables. Folders are real paths.

namespace qal {

#define SIBLING_CARD_FIELDS(FIELD)       \
    FIELD(kod, N<6>)                     \
    FIELD(nazwa, C<60>) /* short name */ \
    FIELD(nazwa_1, C<60>)                \
    FIELD(nazwa_2, C<60>)                \
    FIELD(nazwa_3, C<60>)                \
    FIELD(nazwa_4, C<60>)                \
    FIELD(nip, C<15>)                    \
    FIELD(nip_0, C<15>)                  \
    FIELD(info, M)
/// The fields of a sibling's card that this program uses.
QAL_ROW(SiblingCard, SIBLING_CARD_FIELDS);

#define SIBLING_EMPLOYEE_FIELDS(FIELD) \
    FIELD(kod, N<6>)                   \
    FIELD(imie, C<60>)                 \
    FIELD(nazwisko, C<60>)             \
    FIELD(stanowisko, C<60>) /* position */
/// An employee of a sibling's register, as the schedules name one.
QAL_ROW(SiblingEmployee, SIBLING_EMPLOYEE_FIELDS);

/// Whose cards a register holds.
enum class SiblingTable { customers, suppliers, employees };

/// Whether the folder holds the database of one of the systems that keep customers and suppliers.
bool has_sibling_container(const QString& folder);
/// Whether the folder holds a whole sibling system with that register.
bool has_sibling_register(const QString& folder, SiblingTable table);

/// All cards of a register, as stored, or nothing when it is missing or cannot be opened, for which the user is told
/// that there is no access; a register that opens but cannot be read is refused at its record. An employee's
/// surname, first name, postcode with town and street come as the four name lines.
Read<std::optional<std::vector<SiblingCard>>> read_sibling_cards(const QString& folder, SiblingTable table);
static_assert(is_file_reader(read_sibling_cards));

/// The same when the folder holds a whole sibling system and its register can be opened; else nothing, for which the
/// user is told that there is no access. A register that opens but cannot be read is refused at its record.
Read<std::optional<std::vector<SiblingCard>>> open_sibling_register(const QString& folder, SiblingTable table);
static_assert(is_file_reader(open_sibling_register));

/// The employees of the folder's register, as `open_sibling_register` reads it.
Read<std::optional<std::vector<SiblingEmployee>>> open_sibling_employees(const QString& folder);
static_assert(is_file_reader(open_sibling_employees));

/// What the user is told of a register that cannot be read or written.
Refusal no_sibling_access(std::optional<SiblingTable> table);

/// Appends a card, unless its number is taken or the register has an index, which we could not keep up.
Result<> add_sibling_card(const QString& folder, SiblingTable table, SiblingCard card);

#define SIBLING_CUSTOMER_FIELDS(FIELD) \
    FIELD(kod, N<6>)                   \
    FIELD(nazwa, C<80>)                \
    FIELD(nazwa_1, C<60>)              \
    FIELD(nazwa_2, C<60>)              \
    FIELD(nazwa_3, C<60>)              \
    FIELD(nazwa_4, C<60>)              \
    FIELD(nip, C<15>)                  \
    FIELD(nip_0, C<15>)                \
    FIELD(regon, C<15>)                \
    FIELD(platnik, N<6>)               \
    FIELD(tel_2, C<50>)                \
    FIELD(fax_2, C<50>)                \
    FIELD(e_mail, C<50>)               \
    FIELD(termin, N<5>)
/// What the contractor import brings into a customer's card of the register.
QAL_ROW(SiblingCustomer, SIBLING_CUSTOMER_FIELDS);

/// Writes these fields of a customer into the card of its number, or into a new card when it has none; `nip_0`
/// follows `nip`. The register's own widths cut the texts. Refused when the register cannot be read, or when the card
/// is new and the register has an index; throws when the file cannot be written.
Result<> store_sibling_customer(const QString& folder, SiblingCustomer customer, QStringList fields);

/// The tables of the sibling service system, in the order in which they are stored.
struct ServiceTables {
    DataTable zlecenia; ///< work orders
    DataTable faktury;  ///< invoices
};

/// Reads the service system of a folder; nothing when either table is missing or cannot be opened, and refused at the
/// record of one that opens but cannot be read.
Read<std::optional<ServiceTables>> open_muv(const QString& folder);
static_assert(is_file_reader(open_muv));

#define SIBLING_STAFF_FIELDS(FIELD)          \
    FIELD(kod, N<6>)                         \
    FIELD(nazwa, C<60>) /* short name */     \
    FIELD(imie, C<60>)                       \
    FIELD(nazwisko, C<60>)                   \
    FIELD(plan, C<1, YesNo>) /* scheduled */ \
    FIELD(grupa, C<10>)
/// An employee as the service system's schedules see one.
QAL_ROW(SiblingStaff, SIBLING_STAFF_FIELDS);

/// The employees of a folder's register in the order that keeps each group together (by group, then number), when
/// the folder holds a whole sibling system; nothing when it does not, or when its register is missing or cannot be
/// opened. A register that opens but cannot be read is refused at its record.
Read<std::optional<std::vector<SiblingStaff>>> read_sibling_staff(const QString& folder);
static_assert(is_file_reader(read_sibling_staff));

} // namespace qal
