/*
 * Fills the console's registry with named procedures: two table tools, then the windows, functions
 * and settings. The lambdas turn the typed argument into what the called function takes and, where
 * there is a result, turn it into text for the log. They keep references to the context and look
 * up its book, user and folders when run, so they follow its current state, and the context must
 * outlive the registry's use.
 */
#include "shell/ui/console_procedures.h"

#include "platform/files/files.h"
#include "platform/values/text.h"
#include "shell/amount_words.h"
#include "shell/check_sums.h"
#include "shell/context.h"
#include "shell/settings/family_settings.h"
#include "shell/settings/spare_look.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/spare_dialogs.h"

namespace qal {
namespace {

// Expects a 24-bit colour with the first number in the highest byte: 0x0A141E gives "10,20,30".
// The first number is not masked, so any higher bits would show in it.
QString colour_text(Rgb colour)
{
    return QString("%1,%2,%3").arg(colour >> 16).arg(colour >> 8 & 0xFF).arg(colour & 0xFF);
}

// One line for each pair, in the order of the collection; an empty collection gives an empty text,
// which the console does not log.
QString listed(const auto& values)
{
    QStringList lines;
    for (const auto& [name, value] : values)
        lines << name + " = " + value_as<QString>(value);
    return lines.join(u'\n');
}

void add_windows(ConsoleProcedures& procedures, Context& context)
{
    // The registry is captured by reference to the caller's object, so the console opened here
    // also knows the procedures added after this line. It asks for the pass phrase again.
    procedures.add("comm_line", [&] { comm_line(context, procedures); });
    procedures.add("blokada", blokada);
    procedures.add("hist_zam", hist_zam);
    procedures.add("dostawcy", [&context] { dostawcy(context.book(), context.settings.general); });
    procedures.add("show_short_dst", [&context] { show_short_dst(context.book(), context.settings.general); });
    procedures.add("short_info", [](const QString& text) {
        short_info(text);
        return QString();
    });
    procedures.add("err_fix", [](const QString& failure) {
        // The text splits at the first space: "12 brak pliku" passes on "brak pliku", and a
        // failure without a space passes on an empty text.
        err_fix(leading_int(failure), failure.section(u' ', 1));
        return QString();
    });
}

void add_functions(ConsoleProcedures& procedures, const Context& context)
{
    procedures.add("slownie", [&context](const QString& typed) {
        const Amount amount = Amount::from_text(typed);
        // The marker file is looked for in the book's folder at each call, so adding or removing
        // it takes effect at once.
        return file_exists(context.book().file("LANG.GER")) ? slownie_short(amount) : slownie(amount);
    });
    procedures.add("wortlich", [](const QString& typed) { return wortlich(Amount::from_text(typed)); });
    procedures.add("sum_16", [](const QString& text) { return sum_16(text); });
    procedures.add("check_c_sum", [&context](const QString& file) {
        return QString(check_c_sum(context.resolve(file)) ? "tak" : "nie");
    });
    procedures.add("sdate", [&context](const QString&) { return context.glob_dzis.text(); });
    procedures.add("firm_header", [&context](const QString&) { return firm_header(context.installation); });
}

void add_settings(ConsoleProcedures& procedures, const Context& context)
{
    procedures.add("check_kolor", [](const QString& number) { return colour_text(check_kolor(leading_int(number))); });
    procedures.add("init_kolor", [&context](const QString&) {
        QStringList colours;
        for (const Rgb colour : init_kolor(context.folder()))
            colours << colour_text(colour);
        return colours.join(" | ");
    });
    procedures.add("init_font", [&context](const QString&) {
        const auto [first, second] = init_font(context.folder());
        // The explicit QString fixes the lambda's return type; with Qt's string builder switched
        // on, a bare sum would refer to the two locals.
        return QString(first + " | " + second);
    });
    procedures.add("konto_mem", [&context](const QString&) {
        SettingsMembers numbers;
        load_settings<CompanyNumbers>(context.root.p_main).members(numbers);
        return listed(numbers.collected());
    });
    procedures.add("user_mem", [&context](const QString&) {
        return listed(read_user_files(context.resolve(context.user.has_folder)));
    });
}

} // namespace

void add_shell_procedures(ConsoleProcedures& procedures, Context& context)
{
    procedures.add("pack_dat", [&context](const QString&) { return offer_packing(context.book()); });
    procedures.add("one_sort", [&context](const QString& table) { return one_sort(context.book(), table); });
    add_windows(procedures, context);
    add_functions(procedures, context);
    add_settings(procedures, context);
}

} // namespace qal
