#include "exchange/bank/bank_postings.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "sample_book/firm.h"
#include "shell/account_mask.h"
#include "stress/child.h"
#include "stress/office.h"
#include "support/values.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <iostream>

// A statement of four days becomes four posting files, replaced together. However the process that writes them ends,
// the next opening of the folder finds the four old ones or the four new ones, and nothing of the writing beside them.

namespace {

/// The rename that kills this process in its place, counted from 1; none while 0.
int fatal_rename = 0;

} // namespace

/// Every rename of the process comes here first, Qt's and the standard library's alike.
extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (fatal_rename > 0 && --fatal_rename == 0)
        raise(SIGKILL);
    return real(from, to);
}

namespace qal::stress {
namespace {

constexpr int days = 4;

std::vector<BankPostingFile> statement(qint64 grosze)
{
    std::vector<StatementLine> lines;
    for (int day = 1; day <= days; ++day)
        lines.push_back({.bank = "61109010140000071219812874",
                         .numer = QString::number(day),
                         .data = {2025, 2, 10 + day},
                         .symbol = "WB",
                         .kwota = Amount::from_units(grosze * day),
                         .konto_b = fill_knt("130"),
                         .konto = fill_knt("201"),
                         .opis_1 = "Zapłata"});
    return sample::accepted(bank_posting_files(lines));
}

class InterruptedFileSet : public testing::Test {
protected:
    void SetUp() override
    {
        write(old_files);
        old_set = contents();
        QElapsedTimer timer;
        timer.start();
        write(new_files);
        microseconds = timer.nsecsElapsed() / 1000;
        new_set = contents();
        ASSERT_NE(old_set, new_set);
    }

    void write(const std::vector<BankPostingFile>& files) const { ASSERT_TRUE(write_bank_postings(folder, files)); }

    std::vector<QByteArray> contents() const
    {
        std::vector<QByteArray> found;
        for (const BankPostingFile& file : new_files)
            found.push_back(read_file(path_in(folder, file.name)));
        return found;
    }

    /// Whatever the folder holds beside the book's own files: what an interrupted writing left there.
    QStringList leftovers() const
    {
        return QDir(folder).entryList({"*.~*", ".ZAMIANA*"}, QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir root;
    const QString folder = make_office(root.path());
    const std::vector<BankPostingFile> old_files = statement(100);
    const std::vector<BankPostingFile> new_files = statement(200);
    std::vector<QByteArray> old_set;
    std::vector<QByteArray> new_set;
    qint64 microseconds = 0;
};

TEST_F(InterruptedFileSet, AfterAKillTheNextOpeningFindsTheWholeOldSetOrTheWholeNewOne)
{
    Dice dice;
    const int kills = rounds("QAL_STRESS_KILLS", 2 * (days + 1));
    int renewed = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        write(old_files);
        // Half the kills come before one of the renames, the others at any moment of the writing.
        const bool at_a_rename = kill % 2 == 0;
        const int moment = at_a_rename ? 1 + kill / 2 % (days + 1) : dice.below(microseconds * 5 / 4);
        Child child([&](const Child::Report& report) {
            if (at_a_rename)
                fatal_rename = moment;
            else
                die_after(moment);
            if (write_bank_postings(folder, new_files))
                report("done");
            if (at_a_rename)
                raise(SIGKILL);
            pause();
        });
        EXPECT_EQ(child.wait(), Child::End::killed);

        Context context = office_context(root.path());
        open_year(context);
        const std::vector<QByteArray> found = contents();
        EXPECT_THAT(found, testing::AnyOf(new_set, child.reports().contains("done") ? new_set : old_set));
        EXPECT_THAT(leftovers(), testing::IsEmpty());
        renewed += found == new_set;
    }
    std::cout << "FileSet: " << kills << " kills, " << renewed << " wholly new, " << kills - renewed << " wholly old\n";
}

} // namespace
} // namespace qal::stress
