/*
 * Finds the voivodeship of a postal code by walking a fixed list of patterns from the top and
 * stopping at the first that agrees. The list is written by voivodeship, flattened once into rows,
 * and then shared by all callers. ask_kod rejects badly formed codes before the search, and both a
 * rejected and an unlisted code give an empty text.
 */
#include "dormant/codes/postal_codes.h"

#include "shell/polish_letters.h"

namespace qal {
namespace {

struct Group {
    const char* voivodeship;
    std::vector<const char*> patterns;
};

// The order of the groups decides the answer for shortened codes, so moving a group can change
// results. Where two voivodeships share a prefix, as with "38-2", the patterns are spelled out
// further; a new pattern must not overlap an existing one.
std::vector<PostalArea> table()
{
    const Group groups[] = {
        {"dolnośląskie", {"5*-***", "67-2**"}},
        {"kujawsko-pomorskie", {"85-***", "86-***", "87-***", "88-***", "89-1**", "89-2**", "89-4**", "89-5**"}},
        {"lubelskie", {"08-5**", "20-***", "21-***", "22-***", "23-***", "24-***"}},
        {"lubuskie", {"65-***", "66-***", "67-1**", "67-3**", "67-4**", "68-***", "69-***"}},
        {"łódzkie",
         {"26-3**", "90-***", "91-***", "92-***", "93-***", "94-***", "95-***", "96-1**", "96-2**", "97-***", "98-***",
          "99-***"}},
        {"mazowieckie", {"00-***", "01-***", "02-***", "03-***", "04-***", "05-***", "06-***", "07-***",
                         "08-1**", "08-2**", "08-3**", "08-4**", "09-***", "26-4**", "26-5**", "26-6**",
                         "26-7**", "26-8**", "26-9**", "27-1**", "27-3**", "96-3**", "96-5**"}},
        {"małopolskie",
         {"30-***", "31-***", "32-***", "33-***", "34-1**", "34-2**", "34-4**", "34-5**", "34-6**", "34-7**", "38-245",
          "38-246", "38-247", "38-3**"}},
        {"opolskie", {"45-***", "46-***", "47-1**", "47-2**", "47-3**", "48-***", "49-***"}},
        {"podkarpackie",
         {"35-***", "36-***", "37-***", "38-1**", "38-20*", "38-21*", "38-22*", "38-23*", "38-241", "38-242", "38-243",
          "38-244", "38-4**", "38-5**", "38-6**", "38-7**", "39-***"}},
        {"podlaskie", {"15-***", "16-***", "17-***", "18-***", "19-1**", "19-2**"}},
        {"pomorskie",
         {"76-2**", "77-1**", "77-2**", "77-3**", "80-***", "81-***", "82-1**", "82-2**", "82-4**", "82-5**", "83-***",
          "84-***", "89-6**"}},
        {"śląskie", {"34-3**", "40-***", "41-***", "42-***", "43-***", "44-***", "47-4**"}},
        {"świętokrzyskie",
         {"25-***", "26-0**", "26-1**", "26-2**", "27-2**", "27-4**", "27-5**", "27-6**", "28-***", "29-***"}},
        {"warmińsko-mazurskie",
         {"10-***", "11-***", "12-***", "13-***", "14-***", "19-3**", "19-4**", "19-5**", "82-3**"}},
        {"wielkopolskie", {"60-***", "61-***", "62-***", "63-***", "64-***", "77-4**", "89-3**"}},
        {"zachodniopomorskie",
         {"70-***", "71-***", "72-***", "73-***", "74-***", "75-***", "76-0**", "76-1**", "78-***"}},
    };
    std::vector<PostalArea> rows;
    for (const auto& [voivodeship, patterns] : groups)
        for (const char* pattern : patterns)
            rows.push_back({pattern, voivodeship});
    return rows;
}

// Only the length that both texts have is compared, so a shortened code agrees with every pattern
// it begins. "38-2" agrees with "38-245" of małopolskie, which stands before the podkarpackie rows
// and therefore wins.
bool matches(const QString& pattern, const QString& code)
{
    for (qsizetype at = 0; at < code.size() && at < pattern.size(); ++at)
        if (pattern[at] != u'*' && pattern[at] != code[at])
            return false;
    return true;
}

} // namespace

// The rows are built on the first call and live until the program ends, so the reference may be
// kept.
const std::vector<PostalArea>& fill_kod()
{
    static const std::vector<PostalArea> rows = table();
    return rows;
}

QString ask_kod(const QString& code)
{
    // The length test must come before code[2] is read. A blank anywhere rejects the code, even
    // after the sixth character.
    if (code.isEmpty() || code.size() < 3 || code[2] != u'-' || code.contains(u' '))
        return {};
    // Characters after the sixth are ignored: "90-001x" is looked up as "90-001".
    for (const PostalArea& area : fill_kod())
        if (matches(area.pattern, code.left(6)))
            return cnv_pl_plain(area.voivodeship);
    return {};
}

} // namespace qal
