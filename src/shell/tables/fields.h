#pragma once

#include "platform/store/table.h"
#include "shell/account.h"
#include "shell/settlement_marks.h"

// Runs of fields that recur in several tables.

/// The key of a journal line: year, month, station, the document's position and the line's number in it.
#define LINE_KEY_FIELDS(FIELD) \
    FIELD(rok, N<4>)           \
    FIELD(miesiac, N<2>)       \
    FIELD(stanowisko, N<2>)    \
    FIELD(pozycja, N<6>)       \
    FIELD(zapis, N<6>)

/// The source document: its symbol, number and date.
#define SOURCE_DOCUMENT_FIELDS(FIELD) \
    FIELD(symbol, C<2>)               \
    FIELD(dokument, C<30>)            \
    FIELD(z_dnia, D)

/// The document that a line settles; charges and payments with the same key pair up.
#define SETTLEMENT_KEY_FIELDS(FIELD) \
    FIELD(symbol_k, C<2>)            \
    FIELD(dokument_k, C<30>)         \
    FIELD(z_dnia_k, D)

/// A figure kept for the debit and for the credit side.
#define PAIR_FIELDS(FIELD, figure) \
    FIELD(figure##_wn, N<16, 2>)   \
    FIELD(figure##_ma, N<16, 2>)
