#include "ledger/journal_check.h"

#include "ledger/accounts.h"
#include "ledger/figures.h"
#include "platform/system/side_by_side.h"
#include "platform/values/error.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>

namespace qal {

namespace {

using Document = JournalDigest::Document;
using Sums = JournalDigest::Sums;

constexpr qint64 lines_per_report = 8192;

bool is_possible(Month month)
{
    return month.is_valid() && month.year >= earliest_book_year && month.year <= latest_book_year;
}

RebuildFault fault_at(RecordNo line, const QString& text, const QString& more_title = {})
{
    return {{text, "Rekord: " + QString::number(line) + more_title}, line};
}

/// The places of the accounts in the order in which they come. The chart's few thousand accounts are met a million
/// times, so they are looked up by their bytes in an open table that stays at most half full. The journal's pages
/// stream through the processor's caches meanwhile, so the table holds only places, four bytes a slot, and the keys
/// lie apart by place: both stay in the nearest cache whatever the chart. A key is the bytes of a number, which fit
/// for every number of fifteen plain letters, and their count, compared whole. A longer number stands apart, and
/// its key holds its place there instead.
class AccountPlaces {
public:
    /// The account's place, given when it is new.
    template <class Add>
    int place(std::string_view konto, Add add)
    {
        if (2 * (keys_.size() + 1) > slots_.size())
            grow();
        const Key key = key_of(konto);
        qint32& slot = find(key);
        if (slot < 0) {
            slot = qint32(keys_.size());
            keys_.push_back(key);
            if (konto.size() > sizeof key.bytes)
                long_texts_.emplace_back(konto);
            add();
        }
        return slot;
    }

    /// The bytes of the number at a place.
    std::string_view bytes_of(int place) const
    {
        const Key& key = keys_[size_t(place)];
        if (key.size & long_number)
            return long_texts_[size_t(key.size & ~long_number)];
        return {reinterpret_cast<const char*>(key.bytes), size_t(key.size)};
    }

private:
    struct Key {
        quint64 bytes[2] = {};
        quint64 size = 0; ///< for a long number, `long_number` and its place among them

        bool operator==(const Key&) const = default;
    };
    static constexpr quint64 long_number = 1ULL << 63;
    static constexpr size_t account_length = size_t(Account::length);

    Key key_of(std::string_view konto) const
    {
        Key key;
        if (konto.size() == account_length) {
            // The usual length, copied in pieces of a known size, which need no call.
            std::memcpy(key.bytes, konto.data(), 8);
            std::memcpy(reinterpret_cast<char*>(key.bytes) + 8, konto.data() + 8, account_length - 8);
            key.size = account_length;
        } else if (konto.size() <= sizeof key.bytes) {
            std::memcpy(key.bytes, konto.data(), konto.size());
            key.size = konto.size();
        } else {
            key.size = long_number | quint64(std::ranges::find(long_texts_, konto) - long_texts_.begin());
        }
        return key;
    }

    static size_t hash_of(const Key& key)
    {
        quint64 hash = key.size;
        for (const quint64 word : key.bytes) {
            hash = (hash ^ word) * 0x9E37'79B9'7F4A'7C15ULL;
            hash ^= hash >> 29;
        }
        return size_t(hash);
    }

    qint32& find(const Key& key)
    {
        for (size_t at = hash_of(key);; ++at) {
            qint32& slot = slots_[at & (slots_.size() - 1)];
            if (slot < 0 || keys_[size_t(slot)] == key)
                return slot;
        }
    }

    void grow()
    {
        slots_.assign(2 * slots_.size(), -1);
        for (size_t place = 0; place < keys_.size(); ++place)
            find(keys_[place]) = qint32(place);
    }

    std::vector<qint32> slots_ = std::vector<qint32>(1024, -1); ///< a place, or -1 for a free slot
    std::vector<Key> keys_;                                     ///< by place
    std::vector<std::string> long_texts_; ///< the numbers too long for a key, which a sound chart has none of
};

/// What a line's side says, by its stored letters. A journal holds a few texts of a side, nearly always the two known
/// ones, so each is read as a `Side` once.
class SideTexts {
public:
    struct Reading {
        Side strona;
        bool known = false;
        bool debit = false; ///< counts on the debit side
    };

    const Reading& of(std::string_view letters)
    {
        for (const Seen& seen : seen_) {
            if (seen.letters == letters)
                return seen.reading;
        }
        const Side strona = Side::from_utf8(letters);
        const Reading reading{strona, strona.is_known(), strona.counted() == Side::wn};
        if (seen_.size() == most) {
            last_ = reading;
            return last_;
        }
        seen_.push_back({std::string(letters), reading});
        return seen_.back().reading;
    }

private:
    static constexpr size_t most = 8; ///< a damaged journal's other texts are read each time

    struct Seen {
        std::string letters;
        Reading reading;
    };
    std::vector<Seen> seen_;
    Reading last_;
};

/// One month's sums while the lines come, by account and kind. The opening balances stand apart, so that the
/// turnovers, which are nearly all of the lines, lie close together; a slot that no line has reached yet has no
/// account.
struct MonthSums {
    std::vector<Sums> by_account[2];
    qint64 lines = 0;

    /// Asks the processor for the slot ahead of `of`, while other work is done: with thousands of accounts it is
    /// seldom in the nearest cache.
    void prefetch(int account, bool opening_balance) const
    {
        const std::vector<Sums>& kind = by_account[int(opening_balance)];
        if (size_t(account) < kind.size())
            __builtin_prefetch(&kind[size_t(account)], 1);
    }

    Sums& of(int account, bool opening_balance, const std::pair<JournalKey, RecordNo>& line)
    {
        std::vector<Sums>& kind = by_account[int(opening_balance)];
        if (size_t(account) >= kind.size())
            kind.resize(std::max(2 * kind.size(), size_t(account) + 1), Sums{.account = -1});
        Sums& sums = kind[size_t(account)];
        if (sums.account < 0)
            sums = {.account = account, .opening_balance = opening_balance, .first = line};
        else
            sums.first = std::min(sums.first, line);
        return sums;
    }

    /// The sums in the order of their first lines, which is the order in which a posting line by line would have
    /// met their accounts.
    JournalDigest::MonthLines ordered() const
    {
        JournalDigest::MonthLines month{{}, lines};
        for (const std::vector<Sums>& kind : by_account) {
            for (const Sums& sums : kind) {
                if (sums.account >= 0)
                    month.sums.push_back(sums);
            }
        }
        std::ranges::sort(month.sums, {}, &Sums::first);
        return month;
    }
};

/// Which accounts have sub-accounts, asked once for each account of the journal whichever part of it meets the
/// account first: the parts read side by side meet nearly the same accounts, and the asking is dearer than the rest
/// of the work on an account's first line.
class ParentAccounts {
public:
    bool is_parent(const Book& book, std::string_view konto, const Account& account)
    {
        {
            const std::lock_guard lock(guard_);
            if (const auto known = known_.find(konto); known != known_.end())
                return known->second;
        }
        const bool parent = has_sub_accounts(book, account) && find_account(book, account);
        const std::lock_guard lock(guard_);
        known_.emplace(konto, parent);
        return parent;
    }

private:
    std::mutex guard_;
    std::map<std::string, bool, std::less<>> known_;
};

/// Gathers the digest line by line, in record order: of the whole journal, or of one range of its records, to be
/// followed by the gathering of the next.
class Gathering {
public:
    /// `records` bounds the count of lines, and so of runs of documents: room that is never reached costs no memory,
    /// and a growing list would copy the runs again and again.
    Gathering(RecordNo records, ParentAccounts& parents) : parents_(parents)
    {
        journal_.documents.reserve(size_t(records));
    }

    void add(const Book& book, const Statement& rows)
    {
        const JournalKey document{rows.get(&Zapis::rok, 0), rows.get(&Zapis::miesiac, 1),
                                  rows.get(&Zapis::stanowisko, 2), rows.get(&Zapis::pozycja, 3)};
        const RecordNo recno = rows.whole(4);
        const Amount kwota = rows.get<Amount>(5);
        const SideTexts::Reading& strona = sides_.of(rows.bytes(8));
        ++journal_.lines;
        if (!strona.known) {
            journal_.sideless.push_back({document, recno, strona.strona, kwota.is_zero()});
            if (kwota.is_zero())
                return; // to be deleted, and so counting nowhere
        }

        const int account = places_.place(rows.bytes(7), [&] {
            journal_.accounts.push_back(rows.get<Account>(7));
            is_parent_.push_back(parents_.is_parent(book, rows.bytes(7), journal_.accounts.back()));
        });
        const auto on_side = [&](Amount amount) { return strona.debit ? Sides{amount, {}} : Sides{{}, amount}; };
        if (!month_ || month_->first != document.month())
            month_ = &*months_.try_emplace(document.month()).first;
        MonthSums& month = month_->second;
        const bool opening_balance = rows.get<bool>(9);
        month.prefetch(account, opening_balance);

        const Sides money = on_side(kwota);
        count_in_document(document, recno, account, money);
        ++month.lines;
        Sums& sums = month.of(account, opening_balance, {document, recno});
        sums.money += money;
        if (const Quantity ilosc = rows.get<Quantity>(6); !ilosc.is_zero())
            sums.parallel += on_side(Amount(ilosc));
    }

    /// Takes in the gathering of the records that follow this one's, as if their lines had come here.
    void append(Gathering&& next)
    {
        std::vector<int> place_of(next.journal_.accounts.size());
        for (size_t theirs = 0; theirs < place_of.size(); ++theirs) {
            place_of[theirs] = places_.place(next.places_.bytes_of(int(theirs)), [&] {
                journal_.accounts.push_back(std::move(next.journal_.accounts[theirs]));
                is_parent_.push_back(next.is_parent_[theirs]);
            });
        }

        for (const auto& [month, theirs] : next.months_) {
            MonthSums& ours = months_[month];
            ours.lines += theirs.lines;
            for (const std::vector<Sums>& kind : theirs.by_account) {
                for (const Sums& sums : kind) {
                    if (sums.account < 0)
                        continue;
                    Sums& joined = ours.of(place_of[size_t(sums.account)], sums.opening_balance, sums.first);
                    joined.money += sums.money;
                    joined.parallel += sums.parallel;
                }
            }
        }

        for (Document& document : next.journal_.documents) {
            if (document.on_parent != 0)
                document.parent = place_of[size_t(document.parent)];
        }
        auto documents = next.journal_.documents.begin();
        const auto end = next.journal_.documents.end();
        // A run of lines cut in two by the ranges' border is one run.
        if (documents != end && !journal_.documents.empty() && journal_.documents.back().key == documents->key) {
            Document& run = journal_.documents.back();
            run.total += documents->total;
            run.last = documents->last;
            if (run.on_parent == 0) {
                run.on_parent = documents->on_parent;
                run.parent = documents->parent;
            }
            ++documents;
        }
        journal_.documents.insert(journal_.documents.end(), documents, end);
        journal_.sideless.insert(journal_.sideless.end(), next.journal_.sideless.begin(), next.journal_.sideless.end());
        journal_.lines += next.journal_.lines;
        // Given back at once, so that the parts' lists are not all held twice at the end.
        next.journal_ = {};
        next.months_.clear();
        next.month_ = nullptr;
    }

    qint64 lines() const { return journal_.lines; }

    JournalDigest finish() &&
    {
        for (const auto& [month, sums] : months_)
            journal_.months.emplace(month, sums.ordered());
        return std::move(journal_);
    }

private:
    void count_in_document(const JournalKey& key, RecordNo recno, int account, Sides amount)
    {
        if (journal_.documents.empty() || journal_.documents.back().key != key)
            journal_.documents.push_back({key});
        Document& document = journal_.documents.back();
        if (document.first == 0)
            document.first = recno;
        document.last = recno;
        if (is_parent_[size_t(account)] && document.on_parent == 0) {
            document.on_parent = recno;
            document.parent = account;
        }
        document.total += amount;
    }

    ParentAccounts& parents_;
    JournalDigest journal_;
    AccountPlaces places_;
    SideTexts sides_;
    std::vector<bool> is_parent_;
    std::map<Month, MonthSums> months_;
    std::pair<const Month, MonthSums>* month_ = nullptr;
};

/// A document's fault. Its lines are checked one by one, each mended before it is looked at, so those up to
/// `checked_through` have been mended.
struct DocumentFault {
    JournalKey document;
    RebuildFault fault;
    RecordNo checked_through = std::numeric_limits<RecordNo>::max();
};

std::optional<DocumentFault> fault_of(const Document& document, const std::vector<Account>& accounts)
{
    const JournalKey& key = document.key;
    if (document.first == 0)
        return std::nullopt;
    if (!is_possible(key.month())) {
        const QString text =
            QString("Błędny rok lub miesiąc w dzienniku zapisów... %1-%2").arg(key.rok).arg(key.miesiac);
        return DocumentFault{key, fault_at(document.first, text), document.first};
    }
    if (document.on_parent != 0) {
        const QString text =
            "Niewłaściwy poziom analityki w dzienniku zapisów... " + accounts[size_t(document.parent)].text();
        return DocumentFault{key, fault_at(document.on_parent, text), document.on_parent};
    }
    if (document.total.wn == document.total.ma)
        return std::nullopt;
    return DocumentFault{key, fault_at(document.last, "Dokument nie jest zbilansowany stronami...",
                                       " WN: " + document.total.wn.text() + " MA: " + document.total.ma.text())};
}

/// The runs of each document joined, in the order of the documents.
std::vector<Document> whole_documents(std::vector<Document> runs)
{
    std::ranges::stable_sort(runs, {}, &Document::key);
    std::vector<Document> documents;
    for (const Document& run : runs) {
        if (documents.empty() || documents.back().key != run.key) {
            documents.push_back(run);
            continue;
        }
        Document& document = documents.back();
        document.total += run.total;
        if (document.first == 0)
            document.first = run.first;
        document.last = std::max(document.last, run.last);
        if (document.on_parent == 0) {
            document.on_parent = run.on_parent;
            document.parent = run.parent;
        }
    }
    return documents;
}

/// The fault of the first faulty document. Only a journal that has one, which is rare, pays for the sorting.
std::optional<DocumentFault> first_fault(const JournalDigest& journal)
{
    for (const Document& document : whole_documents(journal.documents)) {
        if (auto fault = fault_of(document, journal.accounts))
            return fault;
    }
    return std::nullopt;
}

/// Deletes the line when it is worth nothing and else writes the side on which it counts.
void mend_side(Book& book, const JournalDigest::Sideless& line)
{
    if (line.worthless)
        book.remove(ZAPISY, line.recno);
    else
        book.update(ZAPISY, Zapis{.strona = line.strona.counted(), .recno = line.recno}, &Zapis::strona);
}

} // namespace

void repair_journal_head(Book& book, bool any_month)
{
    while (const auto head = book.rows(zapisy9).first()) {
        const bool lacks_year = head->rok < earliest_book_year;
        const bool lacks_month = any_month ? head->miesiac < 1 || head->miesiac > 12 : head->miesiac == 0;
        Zapis line = *head;
        if (lacks_year)
            line.rok = line.data.year();
        if (lacks_month)
            line.miesiac = line.data.month();

        if (line.rok == 0 && line.miesiac == 0)
            book.remove(ZAPISY, line.recno);
        else if (line != *head)
            book.update(ZAPISY, line, &Zapis::rok, &Zapis::miesiac);
        else
            return; // sound, or beyond repair and so left for the check to name
    }
}

Statement journal_digest_rows(const Book& book, RecordNo first, RecordNo last)
{
    // In record order, with the sorting left to us: walking the index would jump about the file for every line.
    return book.sql("SELECT rok, miesiac, stanowisko, pozycja, recno, kwota, ilosc, konto, strona, symbol = ? "
                    "FROM ZAPISY WHERE recno BETWEEN ? AND ? AND NOT deleted ORDER BY recno",
                    opening_balance_symbol.toString(), whole(first), whole(last));
}

RecordNo last_journal_record(const Book& book)
{
    const auto newest = book.rows(ZAPISY).with_deleted().only(&Zapis::rok).last();
    return newest ? newest->recno : 0;
}

std::vector<RecordRange> record_ranges(RecordNo records, int parts)
{
    const RecordNo each = records / parts + 1;
    std::vector<RecordRange> ranges;
    for (int part = 0; part < parts; ++part)
        ranges.push_back({part * each + 1, (part + 1) * each});
    return ranges;
}

int journal_parts(const Book& book)
{
    // Below this a part would spend more on opening its connection than it saves.
    constexpr RecordNo records_for_parts = 100'000;
    constexpr int most_parts = 4;
    return last_journal_record(book) >= records_for_parts ? parts_for_cores(most_parts) : 1;
}

JournalDigest read_journal(const Book& book, const Progress& progress, int parts)
{
    const RecordNo records = last_journal_record(book);
    ParentAccounts parents;
    if (parts <= 1) {
        Gathering gathering(records, parents);
        for (Statement rows = journal_digest_rows(book); rows.next();) {
            gathering.add(book, rows);
            if (gathering.lines() % lines_per_report == 0)
                progress({}, rows.whole(4), records);
        }
        return std::move(gathering).finish();
    }

    // Each part reads its range of records through a connection of its own, and tells how far it has come.
    const std::vector<RecordRange> ranges = record_ranges(records, parts);
    std::vector<std::atomic<RecordNo>> reached(ranges.size());
    std::vector<Gathering> gatherings;
    try {
        gatherings = side_by_side(
            parts,
            [&](int part) {
                const Book beside = book.beside();
                const RecordRange range = ranges[size_t(part)];
                // The first part's list of documents takes in the others'.
                Gathering gathering(part == 0 ? records : range.last - range.first + 1, parents);
                const Transaction reading = beside.read();
                for (Statement rows = journal_digest_rows(beside, range.first, range.last); rows.next();) {
                    gathering.add(beside, rows);
                    if (gathering.lines() % lines_per_report == 0)
                        reached[size_t(part)].store(rows.whole(4) - range.first + 1, std::memory_order_relaxed);
                }
                return gathering;
            },
            [&] {
                RecordNo done = 0;
                for (const std::atomic<RecordNo>& part : reached)
                    done += part.load(std::memory_order_relaxed);
                progress({}, done, records);
            });
    } catch (const Error&) {
        // The parts only save time: a connection that could not be opened beside this one, or read there, leaves
        // the one pass, which meets the fault itself if there is one.
        return read_journal(book, progress, 1);
    }
    for (size_t part = 1; part < gatherings.size(); ++part)
        gatherings.front().append(std::move(gatherings[part]));
    return std::move(gatherings.front()).finish();
}

std::optional<RebuildFault> check_journal(Book& book, const JournalDigest& journal)
{
    std::optional<DocumentFault> fault;
    if (!std::ranges::all_of(journal.documents, [&](const Document& run) { return !fault_of(run, journal.accounts); }))
        fault = first_fault(journal);
    const std::optional<JournalKey> faulty = fault ? std::optional(fault->document) : std::nullopt;
    for (const JournalDigest::Sideless& line : journal.sideless) {
        if (!faulty || line.document < *faulty || (line.document == *faulty && line.recno <= fault->checked_through))
            mend_side(book, line);
    }
    return fault ? std::optional(fault->fault) : std::nullopt;
}

} // namespace qal
