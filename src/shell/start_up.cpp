/*
 * Takes the program from its launch folder to a working root and its latest year. The launch
 * folder's settings come first and yield the root as typed; that text is then resolved, its year
 * folders are found or one is made, and the values common to all years are loaded. The steps share
 * the context: `comm_ini` relies on the `p_main` that `enter_working_root` sets and on the
 * installation that `read_launch_folder` fills.
 */
#include "shell/start_up.h"

#include "platform/files/files.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shell/context.h"
#include "shell/sealed_phrase.h"

namespace qal {
namespace {

constexpr int first_listed_year = 1990;
constexpr int last_listed_year = 2040;

// The years come out in ascending order, so that the caller can take the last as the latest.
// Folders 2023 and 2025 give {2023, 2025}; 1989 or 2041 is passed over.
std::vector<int> years_in(const WorkingRoot& root)
{
    std::vector<int> years;
    const QStringList folders = list_folders(root.p_main);
    for (int year = first_listed_year; year <= last_listed_year; ++year)
        if (folders.contains(QString::number(year)))
            years.push_back(year);
    return years;
}

/// Replaces the passwords that the administrator typed into the file with their digests. The defaults are no secret.
void seal_passwords(Installation& installation, const QString& cur_dir)
try {
    const Installation defaults;
    const auto is_exposed = [&](QString Installation::*secret) {
        const QString& kept = installation.*secret;
        return !kept.isEmpty() && kept != defaults.*secret && !is_sealed(kept);
    };
    const bool general = is_exposed(&Installation::line_haslo);
    const bool console = is_exposed(&Installation::line_kons_haslo);
    if (general)
        installation.line_haslo = seal_phrase(installation.line_haslo);
    // Upper-cased before sealing, since the letters cannot be changed in a digest: "Abc" is sealed
    // as "ABC".
    if (console)
        installation.line_kons_haslo = seal_phrase(upper(installation.line_kons_haslo));
    // The digests are already in memory, so they hold for this run even when the save fails.
    if (general || console)
        save_settings(cur_dir, installation);
} catch (const Error&) {
    // An ordinary user may not write to the launch folder; the administrator's next start will.
}

} // namespace

QString read_launch_folder(Context& context)
{
    const QString& cur_dir = context.root.cur_dir;
    // The file is edited by hand, and a slip in it must not bring the default passwords back.
    const QString file = settings_path<Installation>(cur_dir);
    // A missing file is no error here; only one that exists and cannot be restored stops the
    // start.
    if (!restore_settings_file(file, context.installation) && file_exists(file))
        throw Error(ErrorKind::bad_format, "Plik ustawień instalacji zawiera błąd.", file);
    seal_passwords(context.installation, cur_dir);
    context.installation.place_drive_c(context.paths, cur_dir);
    return load_settings<RootPointer>(cur_dir).sys_dir.trimmed();
}

void point_to_working_root(const WorkingRoot& root, const Installation& installation, const QString& typed)
{
    const QString& cur_dir = root.cur_dir;
    save_settings(cur_dir, RootPointer{typed});
    if (!file_exists(settings_path<Installation>(cur_dir)))
        save_settings(cur_dir, installation);
}

Result<> enter_working_root(Context& context, const QString& typed)
{
    WorkingRoot& root = context.root;
    root.p_main = context.paths.resolve(typed, root.cur_dir);
    if (!try_make_folder(root.p_main))
        return Refusal{"Wcisnij ENTER...", "Nie jestem w stanie utworzyć wskazanego foldera"};

    root.tb_lata = years_in(root);
    if (root.tb_lata.empty()) {
        const int year = context.clock.today().year();
        if (!try_make_folder(root.year_folder(year)))
            return Refusal{.text =
                               QString("Nie mogę utworzyć subfoldera %1 w folderze roboczym: ").arg(year) + root.p_main,
                           .title = "Są problemy z Twoim dyskiem...",
                           .seconds = 4};
        root.tb_lata = {year};
    }
    // `back()` needs a list that is not empty: either a year was found or the branch above has put
    // this year in.
    root.sys_dir = root.year_folder(root.tb_lata.back());
    return {};
}

void comm_ini(Context& context)
{
    const QString& p_main = context.root.p_main;
    finish_replacements(p_main);
    context.glob_dzis = context.glob_data = context.clock.today();
    // The mere presence of the file decides; the Polish rates depend on the day set just above.
    context.vat_rates =
        file_exists(path_in(p_main, "LANG.GER")) ? VatRates::german() : VatRates::polish(context.glob_dzis);

    context.company = load_settings<ServedCompany>(p_main);
    // Must come before `main_adr`, which is given the company with this address already in place.
    if (!context.installation.line_biuro)
        context.company.foa_adr = context.installation.line_adr;
    context.main_adr = main_adr(context.installation, context.company);
    context.root_settings = RootSettings::load(p_main);
}

} // namespace qal
