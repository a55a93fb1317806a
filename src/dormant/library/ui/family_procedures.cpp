/*
 * Registers the dormant modules as named console procedures, mostly lambdas that parse the rest of
 * the line, call a library function and return its result as text. `Words` does the parsing and
 * throws on a missing or malformed word, while a refusal from the library comes back as its text.
 * The lambdas hold `context` by reference, so it must outlive the procedure list, and its settings
 * are read when a procedure runs, not when it is added. Procedures on the family's tables open the
 * store through `store_with` for each call; the code groups are kept in memory between lines.
 */
#include "dormant/library/ui/family_procedures.h"

#include "dormant/codes/bar_codes.h"
#include "dormant/codes/character_routines.h"
#include "dormant/codes/postal_codes.h"
#include "dormant/codes/scrambling.h"
#include "dormant/codes/ui/bar_picture.h"
#include "dormant/library/contractor_categories.h"
#include "dormant/library/contractor_import.h"
#include "dormant/library/crm_names.h"
#include "dormant/library/family_library.h"
#include "dormant/library/time_arithmetic.h"
#include "dormant/library/ui/developer_forms.h"
#include "dormant/library/ui/firm_folder_list.h"
#include "dormant/library/ui/spare_classes.h"
#include "dormant/library/ui/test_form.h"
#include "dormant/library/vat_footer.h"
#include "dormant/pickers/ui/contractor_picker_class.h"
#include "dormant/schedules/attendance.h"
#include "dormant/schedules/ui/working_day_calendar.h"
#include "dormant/schedules/working_days.h"
#include "dormant/ui/console_words.h"
#include "platform/files/files.h"
#include "platform/system/system_error.h"
#include "platform/ui/messages.h"
#include "platform/ui/wait_line.h"
#include "platform/values/error.h"
#include "shell/context.h"
#include "shell/error_log.h"
#include "shell/family/contractor_categories.h"
#include "shell/family/family_store.h"
#include "shell/family/firm_folders.h"

#include <memory>

namespace qal {
namespace {

/// The words of the rest of a console line; a missing or malformed one throws.
class Words {
public:
    explicit Words(const QString& line) : words_(console_words(line)) {}

    // Each call moves the cursor one word on, so the order of calls is the order of words on the
    // line. Past the end it throws instead of giving an empty word; callers with optional words
    // ask `empty` first.
    QString next() { return at_ < words_.size() ? words_[at_++] : throw expected("dalszych słów"); }
    /// What is left, the blanks between words kept single.
    QString rest() { return words_.mid(std::exchange(at_, words_.size())).join(u' '); }
    bool empty() const { return at_ >= words_.size(); }

    // The whole word has to be an integer: "12" is read, "12a" throws, and so does a line that has
    // run out of words, through `next`.
    int number()
    {
        bool read = false;
        const int value = next().toInt(&read);
        return read ? value : throw expected("liczby całkowitej");
    }

    /// A date with its time, "RRRR.MM.DD GG:MM" in quotes (the seconds may follow); "" is no time at all.
    DateTime date_time()
    {
        const QString word = next();
        // An unreadable word and a blank one both parse to an empty time, so the word itself is
        // looked at again: blank means no time was given, anything else is an error.
        const DateTime time = DateTime::parse(word);
        return time.is_empty() && !word.trimmed().isEmpty() ? throw expected("daty i godziny \"RRRR.MM.DD GG:MM\"")
                                                            : time;
    }

    // Takes three separate whole numbers, so the words 8 30 0 become 8:30:00. The seconds cannot
    // be left out, as `number` throws when there is no word.
    ClockTime clock_time()
    {
        const int hours = number();
        const int minutes = number();
        return {hours, minutes, number()};
    }

private:
    static Error expected(const QString& what) { return {ErrorKind::bad_format, "oczekiwano " + what + u'.'}; }

    QStringList words_;
    // Index of the next unread word. It only grows, and at the size of `words_` the line is used
    // up.
    qsizetype at_ = 0;
};

QString yes_no(bool value)
{
    return value ? "tak" : "nie";
}

// Gives one line for each row of the footer and then the totals, which are taken from the footer
// as computed and not added up again here.
QString footer_text(const VatFooter& footer)
{
    QStringList lines;
    for (const FooterRow& row : footer.rows)
        lines << QString("%1 | %2 | %3").arg(row.label, row.net.text(), row.vat.text());
    lines << QString("netto %1, VAT %2, brutto %3")
                 .arg(footer.vat_sum_netto.text(), footer.vat_sum_vat.text(), footer.vat_sum_brutto.text());
    return lines.join(u'\n');
}

/// "N 23:100.00 zw:5" gives the kind and the lines, a line's VAT after a second colon: "23:100.00:23.05".
QString vat_footer(const Context& context, Words words)
{
    // Only S, in either case, selects the summed VAT further down; another kind means VAT counted
    // from the net sums.
    const QString kind = words.next().toUpper();
    std::vector<InvoiceVat> lines;
    while (!words.empty()) {
        // `value` gives an empty string for a part that is not there, so "23:100.00" is accepted
        // without its VAT part. The words zw and np become their special rate constants; other
        // rates are read as whole numbers.
        const QStringList parts = words.next().split(u':');
        const QString rate = parts.value(0);
        lines.push_back({rate == u"zw"   ? rate_exempt
                         : rate == u"np" ? rate_not_subject
                                         : rate.toInt(),
                         Amount::from_text(parts.value(1)), Amount::from_text(parts.value(2))});
    }
    return footer_text(
        fill_stopka(lines, kind == u"S" ? FooterVat::summed : FooterVat::from_net_sums, context.vat_rates));
}

// No pattern means the digits gave no code, and the console then gets an empty answer. Otherwise
// the modules come first and the full code on a second line.
QString pattern_text(const std::optional<BarPattern>& pattern)
{
    return pattern ? pattern->modules + "\nglob_bar = " + pattern->code : QString();
}

// Tells three outcomes apart: a file that could not be read gives its refusal, a file read without
// any contractor field gives a fixed sentence, and the rest give the contractor's name.
QString customer_text(const Read<ImportedCustomer>& read)
{
    if (!read)
        return read.refusal().text();
    // The list of fields, not the name, decides whether a contractor was found, by the same test
    // that `import_one` makes before storing.
    return read->fields.isEmpty() ? "Plik nie wskazuje kontrahenta." : read->customer.nazwa;
}

/// The files that an import left in place, one a line with its reason; nothing when there are none.
QString skipped_text(const std::vector<SkippedFile>& skipped)
{
    QString text;
    if (!skipped.empty())
        text = "\nPominięte pliki (zostały na miejscu):";
    for (const SkippedFile& file : skipped)
        text += "\n" + file.name + " - " + file.reason;
    return text;
}

/// Reads a contractor file and stores it in the register of the options' folder.
template <class Reader>
QString import_one(const Context& context, const QString& file, Reader reader)
{
    // `reader` is one of the two format readers, `czyt_kov` or `czyt_kox`, so both formats share
    // the storing below. A file without contractor fields is not stored, and a refusal to store is
    // answered in place of the name, so a name in the answer means the contractor was written.
    const auto read = reader(InputFile::read(context.resolve(file)));
    if (read && !read->fields.isEmpty())
        if (auto stored = store_sibling_customer(context.resolve(context.settings.general.std_cent_pth), read->customer,
                                                 read->fields);
            !stored)
            return stored.refusal().text;
    return customer_text(read);
}

/// The family's store with the table, or the message that says why it cannot be had.
Result<std::unique_ptr<FamilyStore>> store_with(const Context& context, const AnyTable& table)
{
    // A store that cannot be opened passes its own refusal on unchanged. The table is checked here
    // so that the callers can use it without a check of their own.
    auto store = open_family_store(context.root.p_main);
    if (store && !(*store)->has(table))
        return Refusal{QString("Brak tabeli %1 w pliku %2").arg(table.name, FamilyStore::file_in(context.root.p_main)),
                       {}};
    // The caller owns the store, which lives as long as the returned result does.
    return store;
}

// Missing numbers become 0 and words after the fifth stay unread: 3 7 gives 3, 7, 0, 0, 0. The
// words come by reference, so the caller's cursor moves on, and a word that is no number still
// throws.
std::array<int, 5> five_numbers(Words& words)
{
    std::array<int, 5> numbers{};
    for (int& number : numbers)
        number = words.empty() ? 0 : words.number();
    return numbers;
}

// No card means that the picker was left without a choice. The account, the four name lines and
// the tax number are joined as they stand, empty ones included.
QString card_text(const std::optional<AdrKnt>& card)
{
    if (!card)
        return "Rezygnacja.";
    return QStringList{card->konto.text(), card->nazwa_1, card->nazwa_2, card->nazwa_3, card->nazwa_4, card->nip}.join(
        " | ");
}

void add_windows(ConsoleProcedures& procedures, Context& context, ui::Handler open_console)
{
    procedures.add("test", [&context, open_console] {
        // The inner handler is run by the test form, not here. It answers false, opening nothing,
        // when the user is not the console's user, and true once the console has been asked for;
        // the user and settings are looked up at that moment.
        open_test(context.settings.colours, context.book().folder(), [&context, open_console] {
            if (!is_console_user(context.user, context.settings.general))
                return false;
            open_console();
            return true;
        });
    });
    procedures.add("test1", [&context] { test1(context.resolve("c:\\import\\test3.xls")); });
    procedures.add("test_form_okno", empty_test_form);
    procedures.add("has_og", [&context](const QString&) -> QString {
        // Three outcomes need three answers: a match shows X, a mismatch an empty mark, and a
        // cancelled prompt says that the value is unchanged.
        const auto outcome = has_og(context.installation.line_haslo);
        return outcome ? QString("is_ok = \"%1\"").arg(*outcome ? "X" : "") : QString("is_ok bez zmian");
    });
    procedures.add("info", [] { info("Informacja o programie"); });
    procedures.add("get_sys_dir_klasa", [&context](const QString&) -> QString {
        // No folder at all means that the window was cancelled and `sys_dir` keeps its value; an
        // empty folder is a choice and does replace it.
        const auto folder = get_sys_dir_class("Folder roboczy");
        if (!folder)
            return "sys_dir bez zmian";
        // The working folder is a real one for whoever opens it next, as "Kody dostępu" does; a blank stays blank.
        context.root.sys_dir = folder->trimmed().isEmpty() ? *folder : context.resolve(*folder);
        return "sys_dir = \"" + context.root.sys_dir + '"';
    });
    procedures.add("get_kli_klasa", [&context](const QString&) {
        using Column = ui::Column<AdrKnt>;
        // Joins two card lines for one column. The column getters below capture it by value, so
        // they do not depend on this local staying alive.
        const auto joined = [](const QString& first, const QString& second) {
            return first.trimmed() + u' ' + second.trimmed();
        };
        return card_text(get_kli_class(
            context.book(),
            {"Znajdź kontrahenta",
             {Column("Konto", 125, &AdrKnt::konto), Column("NIP", 120, &AdrKnt::nip),
              Column("Nazwa", 300, [=](const AdrKnt& card) { return joined(card.nazwa_1, card.nazwa_2); }),
              Column("Adres", 260, [=](const AdrKnt& card) { return joined(card.nazwa_3, card.nazwa_4); })}}));
    });
    procedures.add("def_kale", [&context](const QString& line) {
        Words words(line);
        // The year is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; with two reads in one call the year and month could change
        // places. The same holds for the other procedures that read a first word into a local.
        const int year = words.number();
        def_kale(context.book(), year, words.number());
        return QString();
    });
    procedures.add("get_godz", [](const QString& line) {
        Words words(line);
        const int year = words.number();
        const int month = words.number();
        const int day = words.number();
        // The fourth word is optional and what follows it is taken as one text, so a line with
        // just the year, month and day passes two empty strings.
        const QString from = words.empty() ? QString() : words.next();
        return get_godz(year, month, day, from, words.rest());
    });
}

void add_family_tables(ConsoleProcedures& procedures, Context& context, const ProgramCalls& program)
{
    // `program` refers to a parameter that is gone once the registration returns, so `move_root`
    // is copied into the lambda instead of being reached through the reference.
    procedures.add("new_fold", [&context, move_root = program.move_root](const QString&) -> QString {
        const auto store = store_with(context, FOLD);
        if (!store)
            return store.refusal().text;
        // The local `store` keeps the family store open for as long as the window works on it.
        const auto root = new_fold(**store, context.paths, context.root.p_main, context.installation.line_biuro);
        // The window was closed without a folder being added, so the working root stays and there
        // is nothing to report.
        if (!root)
            return QString();
        // The root is moved only after the folder has been put on the list. If the move is
        // refused, the answer is the reason, and the new row stays listed.
        if (const auto moved = move_root(*root); !moved)
            return moved.refusal().text;
        return "p_main = " + *root;
    });
    procedures.add("fun_ktrg", [&context](const QString& line) -> QString {
        const auto store = store_with(context, KTRG);
        if (!store)
            return store.refusal().text;
        Words words(line);
        const QString kind = words.next();
        // `kind` had to be read before this call, since `five_numbers` moves the same cursor.
        // Numbers left off the line arrive as 0.
        return fun_ktrg(**store, kind, five_numbers(words));
    });
}

void add_library(ConsoleProcedures& procedures, Context& context, ui::Handler end_program)
{
    procedures.add("typ_ozn", [](const QString& code) { return typ_ozn(code); });
    procedures.add("kat_fun", [](const QString& code) { return kat_fun(code); });
    procedures.add("check_rodzaj", [](const QString& line) {
        Words words(line);
        const QString kind = words.next();
        return yes_no(check_rodzaj(kind, five_numbers(words)));
    });
    procedures.add("ko_wud", [](const QString& line) { return ko_wud(line); });
    procedures.add("del_files", [&context](const QString& line) {
        Words words(line);
        // The first word is the folder and the second the pattern of names.
        const QString folder = context.resolve(words.next());
        int erased = 0;
        // The range is evaluated once, so the files are listed before the first one is removed. A
        // missing second word throws at this point, with nothing erased yet.
        for (const FileEntry& file : list_files(folder, words.next())) {
            remove_file(file.path);
            ++erased;
        }
        return QString("Usunięte pliki: %1").arg(erased);
    });
    procedures.add("jest_plik", [&context](const QString& name) {
        // The name is given without its extension, which is added before the path is resolved. A
        // missing table is both shown in a message and answered with "nie".
        if (file_exists(context.resolve(name + ".DBF")))
            return yes_no(true);
        ui::message("Brak tabeli: " + name, "Tabela zostanie pominięta...", 4);
        return yes_no(false);
    });
    procedures.add("bldbf", [end_program](const QString& name) {
        ui::message("Wciśnij ENTER a potem uruchom program ponownie...", "BRAK DOSTĘPU DO PLIKU: " + name);
        end_program();
        return QString();
    });
    procedures.add("quit_fun", [end_program](const QString&) {
        end_program();
        return QString();
    });
    procedures.add("testport", [&context](const QString& device) {
        // The handler receives an error of the port test and writes it, with the current time, to
        // the error log in the working root, so the failure is on record besides the answer.
        return test_port(context.resolve(device), [&context](const Error& error) {
            log_error(error_log_in(context.root.p_main), error, context.clock.now());
        });
    });
    // `toInt` gives 0 for text that is no number, so such a line asks for the words of code 0.
    procedures.add("geterrormessage", [](const QString& code) { return system_error_words(code.toInt()); });
}

void add_calendar(ConsoleProcedures& procedures, Context& context)
{
    procedures.add("init_day", [&context](const QString& line) {
        Words words(line);
        const int year = words.number();
        // `year` is already taken from the line, so the word read here is the month. The answer
        // puts the number of days before the month's line.
        const CalendarMonth month = init_day(context.book(), year, words.number());
        return QString("%1 dni: %2").arg(month.il_days).arg(month.mies_line);
    });
}

void add_routines(ConsoleProcedures& procedures, Context& context)
{
    procedures.add("ask_kod", [](const QString& code) { return ask_kod(code); });
    procedures.add("fill_kod", [](const QString&) {
        QStringList rows;
        for (const PostalArea& area : fill_kod())
            rows << area.pattern + ':' + area.voivodeship;
        return rows.join(u'\n');
    });
    procedures.add("k_sum", [](const QString& digits) { return k_sum(digits); });
    procedures.add("check_ean", [](const QString& code) { return yes_no(check_ean(code)); });
    procedures.add("gen_ean8", [](const QString& digits) { return pattern_text(gen_ean8(digits)); });
    procedures.add("gen_ean13", [](const QString& digits) { return pattern_text(gen_ean13(digits)); });
    procedures.add("draw_ean", [](const QString& line) {
        Words words(line);
        const QString pattern = words.next();
        const int module = words.number();
        const double factor = words.next().toDouble();
        // The picture and the drawing are made from the same three values, so the size reported
        // belongs to the picture whose bytes are counted. The picture itself is not saved or
        // shown.
        const QByteArray picture = draw_ean(pattern, module, factor);
        const BarDrawing drawing = ean_drawing(pattern, module, factor);
        return QString("JPEG %1 x %2, %3 bajtów")
            .arg(drawing.size.width())
            .arg(drawing.size.height())
            .arg(picture.size());
    });
    procedures.add("szyfr_c", [&context](const QString& line) {
        Words words(line);
        const int length = words.number();
        // The length comes first on the line so that the remaining words can form the text, blanks
        // included. Runs of blanks between words shrink to one before the text is scrambled.
        return szyfr_c(words.rest(), length, context.installation.line_szyfr);
    });
    procedures.add("deszyfr_c", [&context](const QString& line) {
        Words words(line);
        const int length = words.number();
        // Only one word is taken as the scrambled text, unlike in `szyfr_c`, and the same
        // `line_szyfr` is used for both directions.
        return deszyfr_c(words.next(), length, context.installation.line_szyfr);
    });
    // The brackets make blanks at either end of the result visible on the console.
    procedures.add("check_letters", [](const QString& text) { return '[' + check_letters(text) + ']'; });
    procedures.add("cnv_kom", [](const QString& number) { return cnv_kom(number); });
    procedures.add("cnv_prod", [](const QString& line) {
        Words words(line);
        const QString code = words.next();
        const QString producer = words.empty() ? QString() : words.next();
        // Builds a table with a single template, for the very producer that is passed to the call.
        // The producer and the template may be left off the line and are then empty strings.
        const std::vector<ProductTemplate> templates{{producer, words.empty() ? QString() : words.next()}};
        return '[' + cnv_prod(code, producer, templates) + ']';
    });
    procedures.add("fill_stopka", [&context](const QString& line) { return vat_footer(context, Words(line)); });
    procedures.add("czyt_kov", [&context](const QString& file) { return import_one(context, file, czyt_kov); });
    procedures.add("czyt_kox", [&context](const QString& file) { return import_one(context, file, czyt_kox); });
    procedures.add("imp_kov", [&context](const QString& folder) {
        // The wait line has to outlive the import, which reports its progress through it.
        ui::WaitLine wait;
        // An empty folder is passed on as empty instead of being resolved, so that `imp_kov` can
        // tell that none was given.
        const ContractorImport done = imp_kov(folder.isEmpty() ? QString() : context.resolve(folder),
                                              context.resolve(context.settings.general.std_cent_pth), wait.progress());
        return "Wczytane pliki: " + done.read.join(", ") + skipped_text(done.skipped);
    });
}

// The heading is always there, so an empty list gives the heading alone and not an empty answer.
QString attendance_lines(const std::vector<AttendanceLine>& lines)
{
    QStringList rows{"Użytkownik | Wejście | Wyjście"};
    for (const AttendanceLine& line : lines)
        rows << QStringList{line.name, line.entry, line.exit}.join(" | ");
    return rows.join(u'\n');
}

QString attendance_records(const std::vector<AttendanceRecord>& records)
{
    QStringList rows{"Użytkownik | Rodzaj | Czas"};
    for (const AttendanceRecord& record : records)
        rows << QStringList{record.uzytkownik, record.rodzaj, record.czas.text()}.join(" | ");
    return rows.join(u'\n');
}

/// "I" records the user's entry, "O" the exit; a refusal is shown, as the register's window shows it, and answered.
QString record_passage(const Context& context, const QString& kind)
{
    // The kind is checked before the store is opened, so a wrong letter gets its hint without
    // touching the table. Small letters are accepted.
    const QString mark = kind.toUpper();
    if (mark != u"I" && mark != u"O")
        return "Rodzaj zapisu to I (wejście) albo O (wyjście).";
    auto store = store_with(context, OBECNOSC);
    if (!store)
        return store.refusal().text;
    const Passage passage = mark == u"I" ? Passage::entry : Passage::exit;
    // The time is taken once, so the record and the answer on the console show the same moment.
    const DateTime now = context.clock.now();
    if (const auto recorded = rej_ob(**store, context.user.has_user, passage, now); !recorded) {
        ui::message(recorded.refusal());
        return recorded.refusal().text;
    }
    return (passage == Passage::entry ? "Wejście: " : "Wyjście: ") + now.text();
}

/// "kls 3" shows `kls_3`, "kls 3 ABC" sets it, as a line of the family's programs would.
template <size_t Count>
QString group_variable(const QString& prefix, std::array<QString, Count>& groups, const QString& line)
{
    Words words(line);
    const int number = words.number();
    // The check must come before the indexing: numbers on the line start at 1 and the array at 0,
    // so 3 reaches element 2, while 0 or a number above `Count` is answered with the allowed
    // range.
    if (number < 1 || number > int(Count))
        return QString("Zmienne %1_ mają numery od 1 do %2.").arg(prefix).arg(Count);
    // A reference, so the assignment below changes the shared groups and the answer then shows the
    // new value.
    QString& group = groups[size_t(number - 1)];
    if (!words.empty())
        group = words.rest();
    return QString("%1_%2 = \"%3\"").arg(prefix).arg(number).arg(group);
}

void add_code_groups(ConsoleProcedures& procedures)
{
    // The four procedures share one set of groups, which lives as long as one of them holds it.
    // What `kls` or `nzw` sets is therefore what `cnv_kls` or `cnv_nzw` searches on a later line;
    // nothing here writes it to disk.
    const auto groups = std::make_shared<FamilyCodeGroups>();
    procedures.add("kls", [groups](const QString& line) { return group_variable("kls", groups->kls, line); });
    procedures.add("nzw", [groups](const QString& line) { return group_variable("nzw", groups->nzw, line); });
    procedures.add("cnv_kls", [groups](const QString& code) { return first_of_group(groups->kls, code); });
    procedures.add("cnv_nzw", [groups](const QString& code) { return first_of_group(groups->nzw, code); });
}

void add_crm_and_time(ConsoleProcedures& procedures, Context& context)
{
    procedures.add("def_kat", [](const QString& line) { return def_kat(Words(line).number()); });
    procedures.add("def_skat", [](const QString& line) { return def_skat(Words(line).number()); });
    procedures.add("new_godz", [](const QString& line) {
        Words words(line);
        const QString start = words.next();
        return new_godz(start, words.number());
    });
    procedures.add("dif_time", [](const QString& line) {
        Words words(line);
        // The first time on the line is t1, the end of the span, so a later time followed by an
        // earlier one gives a positive length.
        const DateTime t1 = words.date_time();
        return dif_time(t1, words.date_time());
    });
    procedures.add("count_godz", [](const QString& line) {
        Words words(line);
        // Six numbers are expected, three for each end: 8 0 0 9 30 0 is 5400 seconds, answered as
        // 1.5.
        const ClockTime start = words.clock_time();
        return QString::number(count_godz(start, words.clock_time()));
    });
    procedures.add("test_first_c", [](const QString& line) {
        Words words(line);
        // Four times are read: three to be tested, where "" stands for one that is not set, and a
        // last one of which only the day is used.
        std::array<DateTime, 3> times;
        for (DateTime& time : times)
            time = words.date_time();
        return yes_no(test_first_c(times, words.date_time().date()));
    });
    add_code_groups(procedures);
    procedures.add("rej_ob", [&context](const QString& kind) { return record_passage(context, kind); });
    procedures.add("ref_ob", [&context](const QString&) -> QString {
        const auto store = store_with(context, OBECNOSC);
        // The user names come from the address book and the day from the program's clock, so the
        // line after the procedure's name is ignored.
        return store ? attendance_lines(ref_ob(**store, context.book(), context.clock.today())) : store.refusal().text;
    });
    procedures.add("admin_opc", [&context](const QString&) -> QString {
        const auto store = store_with(context, OBECNOSC);
        return store ? attendance_records(admin_opc(**store)) : store.refusal().text;
    });
}

} // namespace

void add_family_procedures(ConsoleProcedures& procedures, Context& context, ProgramCalls program)
{
    // Each group gets only the program calls it needs, and the lambdas keep their own copies of
    // them, so `program` may end with this function.
    add_windows(procedures, context, program.open_console);
    add_family_tables(procedures, context, program);
    add_library(procedures, context, program.end_program);
    add_calendar(procedures, context);
    add_routines(procedures, context);
    add_crm_and_time(procedures, context);
}

} // namespace qal
