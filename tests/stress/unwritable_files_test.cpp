#include "crm/options/contractor_list.h"
#include "crm/tasks/crm_categories.h"
#include "crm/tasks/task_entry.h"
#include "exchange/bank/bank_postings.h"
#include "exchange/bank/bank_settings.h"
#include "exchange/sources/invoice_postings.h"
#include "exchange/tools/chart_exchange.h"
#include "exchange/year_end/opening_balance.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/error.h"
#include "reports/account_forecast.h"
#include "reports/algorithm_evaluation.h"
#include "reports/algorithm_files.h"
#include "reports/copies.h"
#include "settlement/report_files.h"
#include "settlement/rules.h"
#include "shell/tables/chart.h"
#include "stress/office.h"
#include "support/unwritable.h"
#include "support/values.h"

#include <QFileInfo>
#include <QTemporaryDir>

// The files that the bookkeeper asks for, written where there is no room or no right to write: each writer must
// say which file failed, never report success, and leave every old file and the book as they were.

namespace qal::stress {
namespace {

using testing::IsEmpty;

/// The office's open year and a folder for the files that leave it.
struct Desk {
    Context& context;
    QString out;

    Book& book() const { return context.book(); }
    QString year() const { return context.root.sys_dir; }
};

/// A writer as the user starts it: its files, and what the user is told when it fails (nothing when it is done).
struct Writer {
    const char* name;
    QStringList (*files)(const Desk& desk);
    QString (*write)(const Desk& desk);

    friend void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }
};

template <class T>
QString told(const Result<T>& result)
{
    return refusal_text(result);
}

QString told(const QStringList& failed)
{
    return failed.isEmpty() ? QString() : "Nie mogę zapisać pliku:\n" + failed.join("\n");
}

QStringList in(const QString& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << path_in(folder, name);
    return paths;
}

const Account customer = fill_knt("201-0001");

std::vector<BankPostingFile> bank_files()
{
    // The first day's file is the smaller one, so that a disk may have room for it alone.
    std::vector<StatementLine> lines;
    for (const int day : {20, 21, 21})
        lines.push_back({.bank = "61109010140000071219812874",
                         .numer = QString::number(day),
                         .data = {2025, 1, day},
                         .symbol = "WB",
                         .kwota = Amount::from_units(12'345),
                         .konto_b = fill_knt("130"),
                         .konto = customer,
                         .opis_1 = "Zapłata za FV 2/25"});
    auto files = bank_posting_files(lines);
    EXPECT_TRUE(files) << qPrintable(refusal_text(files));
    return files ? *files : std::vector<BankPostingFile>();
}

/// A number other than the one before: a file or row that would say the same again is left alone, and so would
/// hide a failure.
int next_value()
{
    static int value = 0;
    return ++value;
}

AccountForecast forecast()
{
    AccountForecast made{.account = customer, .year = 2025};
    for (ForecastPage& page : made.future)
        page.at(1, debit_turnover) = next_value();
    return made;
}

const Writer writers[] = {
    {"SettlementReportSheet", [](const Desk& d) { return in(d.out, {"ROZRACH.XLS"}); },
     [](const Desk& d) {
         return told(write_report_file({d.out, "ROZRACH", ReportFormat::xls}, d.book().rows(konta).all()));
     }},
    {"SettlementReportText", [](const Desk& d) { return in(d.out, {"ROZRACH.CSV"}); },
     [](const Desk& d) {
         return told(write_report_file({d.out, "ROZRACH", ReportFormat::csv}, d.book().rows(konta).all()));
     }},
    {"ReportCopy", [](const Desk& d) { return QStringList{report_copy(d.out, "KONTA", CopyFormat::xml).path}; },
     [](const Desk& d) {
         return told(write_report_copy(report_copy(d.out, "KONTA", CopyFormat::xml), d.book().rows(konta).all()));
     }},
    {"ChartExchange",
     [](const Desk& d) {
         return in(d.out, {"DEF_KNT.DBF", "DEF_ADR.DBF"});
     },
     [](const Desk& d) { return told(export_chart(d.book(), d.out, "")); }},
    {"CategoryExchange", [](const Desk& d) { return in(d.out, {"KAT_LIST.DBF"}); },
     [](const Desk& d) { return told(export_categories(d.book(), d.out, "")); }},
    {"OpeningBalance", [](const Desk& d) { return QStringList{opening_balance_path(d.out, "BIL_OTW")}; },
     [](const Desk& d) {
         return told(make_opening_balance(d.book(), SettlementRules(SettlementSettings()), {}, d.out, "BIL_OTW",
                                          {2025, 1, 31}));
     }},
    {"BankPostings",
     [](const Desk& d) {
         return in(d.out, {"WB250120.QAL", "WB250121.QAL"});
     },
     [](const Desk& d) { return told(write_bank_postings(d.out, bank_files())); }},
    {"InvoiceSource",
     [](const Desk& d) {
         return in(d.out, {"FS250120.QAL", "FS250121.QAL"});
     },
     [](const Desk& d) {
         const auto line = [](int day) { return SourceLine{.symbol = "FS", .z_dnia = {2025, 1, day}}; };
         write_source_postings(d.out, {{"FS250120.QAL", {line(20)}}, {"FS250121.QAL", {line(21), line(21)}}}, as_1250);
         return QString();
     }},
    {"BankSettings",
     [](const Desk& d) {
         return QStringList{bank_settings_path(d.year(), StatementKind::mt940),
                            settings_path<LastStatementKind>(d.year())};
     },
     [](const Desk& d) {
         const int value = next_value();
         save_bank_settings(d.year(), StatementKind::mt940, BankSettings{.bnk_path = QString::number(value)});
         remember_statement_kind(d.year(), value % 2 == 0 ? StatementKind::mt940 : StatementKind::tab_list);
         return QString();
     }},
    {"CrmCategories", [](const Desk& d) { return QStringList{settings_path<CrmCategories>(d.year())}; },
     [](const Desk& d) {
         CrmCategories in_force;
         Texts<12> names;
         names.back() = QString("Reklamacje %1").arg(next_value());
         save_crm_categories(d.year(), in_force, names);
         return QString();
     }},
    {"ContractorList", [](const Desk& d) { return in(d.out, {"kontrah"}); },
     [](const Desk& d) {
         return told(write_contractor_list(d.book(), d.context.paths, d.context.settings.general, {}, d.out));
     }},
    {"Algorithm",
     [](const Desk& d) {
         return in(d.out, {"TEST.ALG", "TEST.ALM", "TEST.ALP"});
     },
     [](const Desk& d) {
         create_algorithm(d.out, "TEST", "Stan kasy", {});
         return QString();
     }},
    {"AlgorithmYears", [](const Desk& d) { return in(d.out, {"rap_2025.XLS"}); },
     [](const Desk& d) {
         YearEvaluation evaluated;
         evaluated.sheets.resize(1);
         return told(write_year_sheets(d.out, office_year, {}, evaluated));
     }},
    {"CrmTask", [](const Desk& d) { return QStringList{Book::file_in(d.year())}; },
     [](const Desk& d) {
         TaskEntry entry = new_task(1, customer, d.context.clock.now());
         entry.text = QString("Telefon %1").arg(next_value());
         const User user{.has_user = "ANNA", .has_imie = "Anna", .has_nazwisko = "Wróbel", .has_prac = 7};
         return told(save_task(d.book(), user, d.context.clock.now(), CrmCategories(), entry));
     }},
    {"Forecast", [](const Desk& d) { return QStringList{Book::file_in(d.year())}; },
     [](const Desk& d) {
         save_forecast(d.book(), forecast());
         return QString();
     }},
};

class UnwritableFiles : public testing::TestWithParam<Writer> {
protected:
    void SetUp() override
    {
        open_year(context);
        make_folder(desk.out);
        ASSERT_EQ(attempt(), "");
        // A settings file of another form would be set aside; the others get an old content of their own.
        for (const QString& file : GetParam().files(desk)) {
            sizes.insert(QFileInfo(file).size());
            if (file != Book::file_in(desk.year()) &&
                !QStringList{"MEM", "ALM", "ALP"}.contains(QFileInfo(file).suffix()))
                replace_file(file, "poprzednia wersja " + QFileInfo(file).fileName().toUtf8());
        }
        old_files = files_now();
        before = fingerprint(context.book());
    }

    std::map<QString, QByteArray> files_now() const
    {
        std::map<QString, QByteArray> found;
        for (const QString& folder : {desk.out, desk.year()})
            for (const FileEntry& file : list_files(folder))
                if (!file.name.startsWith("QAL.DBC"))
                    found[file.name] = read_file(file.path);
        return found;
    }

    /// The names of the files that have come, gone or changed since the start.
    QStringList changed_files() const
    {
        const std::map<QString, QByteArray> now = files_now();
        QStringList changed;
        for (const auto& [name, content] : now)
            if (!old_files.contains(name) || old_files.at(name) != content)
                changed << name;
        for (const auto& [name, content] : old_files)
            if (!now.contains(name))
                changed << name;
        return changed;
    }

    /// What the user is told of the write; an Error on its way to the window counts, as the window shows it.
    QString attempt() const
    {
        try {
            return GetParam().write(desk);
        } catch (const Error& error) {
            return error.text();
        }
    }

    /// Expects the failure told, naming one of the writer's files, and everything as it was.
    void expect_refused(const QString& message) const
    {
        EXPECT_FALSE(message.isEmpty());
        QStringList names;
        for (const QString& file : GetParam().files(desk))
            names << QFileInfo(file).fileName();
        EXPECT_TRUE(std::ranges::any_of(names, [&](const QString& name) { return message.contains(name); }))
            << qPrintable(message) << " names none of " << qPrintable(names.join(", "));
        EXPECT_THAT(changed_files(), IsEmpty());
        EXPECT_EQ(fingerprint(context.book()), before);
    }

    QTemporaryDir root;
    Context context = office_context(root.path());
    const QString folder = make_office(root.path());
    Desk desk{context, path_in(root.path(), "wyniki")};
    std::set<qint64> sizes; ///< of the files as the writer makes them
    std::map<QString, QByteArray> old_files;
    QByteArray before;
};

TEST_P(UnwritableFiles, AFullDiskIsToldAndLeavesEveryFileAsItWas)
{
    // Then room for the smaller of two files alone: the files that go together must fail together.
    std::vector<qint64> rooms{0};
    if (sizes.size() > 1)
        rooms.push_back(*sizes.begin());
    for (const qint64 room : rooms) {
        SCOPED_TRACE(room);
        QString message;
        {
            const auto full = disk_of(room);
            message = attempt();
        }
        expect_refused(message);
    }
    EXPECT_EQ(attempt(), "");
    EXPECT_TRUE(!changed_files().isEmpty() || fingerprint(context.book()) != before);
}

TEST_P(UnwritableFiles, AReadOnlyFolderIsToldAndChangesNothing)
{
    QString message;
    {
        const auto no_writing = read_only(root.path());
        message = attempt();
    }
    expect_refused(message);
}

INSTANTIATE_TEST_SUITE_P(Writers, UnwritableFiles, testing::ValuesIn(writers), testing::PrintToStringParamName());

} // namespace
} // namespace qal::stress
