#pragma once

#include <QByteArray>
#include <QtEndian>

namespace qal {

/// Builds a piece of a binary file from little-endian numbers and raw bytes.
class Bytes {
public:
    Bytes& u8(quint64 value) { return number(quint8(value)); }
    Bytes& u16(quint64 value) { return number(quint16(value)); }
    Bytes& u32(quint64 value) { return number(quint32(value)); }
    Bytes& u64(quint64 value) { return number(value); }
    Bytes& f64(double value) { return number(value); }

    Bytes& raw(QByteArrayView bytes)
    {
        data_.append(bytes);
        return *this;
    }

    /// Appends `filler` until the size is a multiple of `block`.
    Bytes& align(qsizetype block, char filler = 0)
    {
        data_.append((block - data_.size() % block) % block, filler);
        return *this;
    }

    const QByteArray& data() const { return data_; }
    qsizetype size() const { return data_.size(); }

private:
    template <class T>
    Bytes& number(T value)
    {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        return raw({bytes, sizeof bytes});
    }

    QByteArray data_;
};

} // namespace qal
