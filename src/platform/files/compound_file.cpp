/*
 * Packs one stream into a compound file in memory: a 512-byte header, then sectors of that size.
 * Plan first works out where each part will lie, because the header comes first yet names sectors
 * that follow it. The put functions then append the parts in the planned order. Each part must
 * fill whole sectors, or the sector numbers would no longer match the positions.
 */
#include "platform/files/compound_file.h"

#include "platform/files/bytes.h"

// The sectors lie in this order: the stream, the directory, the allocation table, and the index that lists those
// sectors of the table for which the header has no room.

namespace qal {
namespace {

constexpr qint64 sector_size = 512;
constexpr qint64 links_per_sector = sector_size / 4;
constexpr qint64 links_in_header = 109;
constexpr qint64 small_stream_limit = 4096;
constexpr qint64 entry_size = 128;

constexpr quint32 index_sector = 0xFFFFFFFC;
constexpr quint32 table_sector = 0xFFFFFFFD;
constexpr quint32 end_of_chain = 0xFFFFFFFE;
constexpr quint32 none = 0xFFFFFFFF;

qint64 sectors_for(qint64 count, qint64 per_sector)
{
    return (count + per_sector - 1) / per_sector;
}

/// How many sectors each part takes.
struct Plan {
    explicit Plan(qint64 stream_size) : stream(sectors_for(stream_size, sector_size))
    {
        // The table needs a link for every sector, its own and the index's included, so a sector
        // added here may call for another. With 4096 bytes, 8 stream sectors and the directory
        // make 9; one table sector raises that to 10, which its 128 links cover.
        while (table * links_per_sector < first_index() + index) {
            ++table;
            index = sectors_for(std::max<qint64>(0, table - links_in_header), links_per_sector - 1);
        }
    }

    qint64 directory() const { return stream; }
    qint64 first_table() const { return stream + 1; }
    qint64 first_index() const { return first_table() + table; }
    quint32 table_link(qint64 number) const { return number < table ? quint32(first_table() + number) : none; }

    qint64 stream;
    qint64 table = 0;
    qint64 index = 0;
};

void put_header(Bytes& file, const Plan& plan)
{
    file.raw("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1").u64(0).u64(0);
    file.u16(0x3E).u16(3).u16(0xFFFE); // version 3.62, little-endian
    file.u16(9).u16(6).u16(0).u64(0);  // the sizes of a sector and a small sector, as powers of two
    file.u32(plan.table).u32(plan.directory()).u32(0);
    file.u32(small_stream_limit).u32(end_of_chain).u32(0);
    file.u32(plan.index > 0 ? plan.first_index() : end_of_chain).u32(plan.index);
    for (qint64 number = 0; number < links_in_header; ++number)
        file.u32(plan.table_link(number));
}

enum class EntryType { unused = 0, stream = 2, root = 5 };

// The name must leave room for a final zero, so it has at most 31 characters; a longer one is not
// cut and would shift the fields after it.
void put_entry(Bytes& file, EntryType type, const QString& name = {}, quint32 start = 0, qint64 size = 0)
{
    constexpr int name_characters = 32;
    const bool used = type != EntryType::unused;
    for (const QChar character : name.leftJustified(name_characters, QChar(0)))
        file.u16(character.unicode());
    file.u16(used ? 2 * (name.size() + 1) : 0).u8(int(type)).u8(used);
    // Child 1 is the number of the stream's entry, which must therefore come second in the
    // directory.
    file.u32(none).u32(none).u32(type == EntryType::root ? 1 : none); // two siblings and the child
    file.raw(QByteArray(36, 0)).u32(start).u32(size).align(entry_size);
}

void put_table(Bytes& file, const Plan& plan)
{
    for (qint64 next = 1; next < plan.stream; ++next)
        file.u32(next);
    // These end the stream's chain and that of the directory, which is one sector long.
    file.u32(end_of_chain).u32(end_of_chain);
    for (qint64 number = 0; number < plan.table + plan.index; ++number)
        file.u32(number < plan.table ? table_sector : index_sector);
    // Bytes of 0xFF turn the remaining links into `none`.
    file.align(sector_size, '\xFF');
}

void put_index(Bytes& file, const Plan& plan)
{
    qint64 number = links_in_header;
    for (qint64 sector = 1; sector <= plan.index; ++sector) {
        // Starts at 1 because one link of the 128 is kept for the number of the next index sector.
        for (qint64 link = 1; link < links_per_sector; ++link)
            file.u32(plan.table_link(number++));
        file.u32(sector < plan.index ? plan.first_index() + sector : end_of_chain);
    }
}

} // namespace

QByteArray compound_file(const QString& stream_name, QByteArray stream)
{
    // A smaller stream would need a second allocation table of its own.
    stream = stream.leftJustified(small_stream_limit, '\0');
    const Plan plan(stream.size());

    Bytes file;
    put_header(file, plan);
    file.raw(stream).align(sector_size);
    put_entry(file, EntryType::root, "Root Entry", end_of_chain);
    put_entry(file, EntryType::stream, stream_name, 0, stream.size());
    // Two unused entries bring the directory to four of 128 bytes, one whole sector.
    put_entry(file, EntryType::unused);
    put_entry(file, EntryType::unused);
    put_table(file, plan);
    put_index(file, plan);
    return file.data();
}

} // namespace qal
