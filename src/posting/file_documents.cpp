/*
 * Groups the rows of a posting file into documents, each known by its symbol, number and date. One
 * pass gathers a document's rows wherever they stand and sums them up; another cuts the rows into
 * runs of neighbours, which hold whole documents once the rows have been sorted by the same key.
 * Order numbers are read from the descriptions on the way.
 */
#include "posting/file_documents.h"

#include <map>

namespace qal {

void DocumentKey::place(Dekret& line) const
{
    line.symbol = symbol;
    line.dokument = dokument;
    line.z_dnia = z_dnia;
}

bool DocumentKey::operator<(const DocumentKey& other) const
{
    return std::tie(symbol, dokument, z_dnia) < std::tie(other.symbol, other.dokument, other.z_dnia);
}

std::optional<int> order_number(const Dekret& line)
{
    // Capping here keeps the next step within int: 99,999,999 * 10 + 9 is 999,999,999.
    constexpr int highest = 99'999'999;
    if (!line.opis.contains(u'<'))
        return std::nullopt;
    int number = 0;
    // Digits count up to the first other character: "12<a" gives 12, while "<a" and "a<5" give 0.
    for (const QChar character : line.opis.trimmed()) {
        if (character < u'0' || character > u'9')
            break;
        number = std::min(highest, number * 10 + character.digitValue());
    }
    return number;
}

Sides strict_totals(std::span<const Dekret> lines)
{
    Sides sums;
    for (const Dekret& line : lines)
        if (const auto side = line.strona.known())
            sums += Sides::on(*side, line.kwota);
    return sums;
}

std::vector<FileDocument> documents_of(const std::vector<Dekret>& lines)
{
    std::vector<FileDocument> documents;
    std::map<DocumentKey, size_t> places;
    for (const Dekret& line : lines) {
        // A key met before keeps its old index, so a scattered row still reaches its own document.
        const auto [place, is_new] = places.try_emplace(DocumentKey::of(line), documents.size());
        if (is_new)
            documents.push_back({place->first});
        FileDocument& document = documents[place->second];
        document.turnover += Sides::on(line.strona.counted(), line.kwota);
        document.bad_account |= line.wskaznik.is_bad_account();
        // A row without an order number leaves the one found earlier in place.
        document.pozycja = order_number(line).value_or(document.pozycja);
        document.system = line.system;
        document.num_ewid = line.num_ewid;
        document.dok_id = line.dok_id;
    }
    return documents;
}

std::vector<std::span<const Dekret>> document_runs(const std::vector<Dekret>& lines)
{
    std::vector<std::span<const Dekret>> runs;
    // A run holds at least its first row, whose key equals itself, so the loop moves on.
    for (auto first = lines.begin(); first != lines.end(); first += std::ssize(runs.back())) {
        const DocumentKey key = DocumentKey::of(*first);
        runs.emplace_back(
            first, std::find_if(first, lines.end(), [&](const Dekret& line) { return DocumentKey::of(line) != key; }));
    }
    return runs;
}

void sort_by_document(std::vector<Dekret>& lines)
{
    std::ranges::stable_sort(lines, std::less(), DocumentKey::of);
}

} // namespace qal
