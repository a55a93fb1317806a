/*
 * Turns the command line into an Order, or into a Refusal whose text run prints before ending with
 * 2. Checks go one after another and the first that fails is the one reported. Optional arguments
 * that are absent leave the Order's own defaults in place.
 */
#include "companions/qal_transfer/order.h"

#include "companions/qal_transfer/server.h"

#include <optional>

namespace qal::transfer {
namespace {

// toInt gives 0 for text that is no number or does not fit an int, so only the flag tells "0" from
// a failure.
std::optional<int> whole_number(const QString& text)
{
    bool number = false;
    const int value = text.toInt(&number);
    return number ? std::optional(value) : std::nullopt;
}

} // namespace

Result<Order> read_order(const QStringList& arguments, const std::function<QString()>& password)
{
    // The four optional arguments go by position: a server key, the 18th, needs the silence, the
    // encryption and an authority or "X" before it.
    if (arguments.size() < 14 || arguments.size() > 18)
        return Refusal{"Oczekiwano 14 argumentów: serwer baza użytkownik hasło numer rok folder typ zakres odbiorcy "
                       "dostawcy rok_bilansowy od do, i może jeszcze czas oczekiwania na serwer w sekundach, "
                       "szyfrowanie, plik certyfikatu i plik klucza serwera."};
    // `password` is called only for "-", and before the checks below, so its input is consumed
    // even when a later argument is refused.
    Order order{.server = arguments[0],
                .database = arguments[1],
                .user = arguments[2],
                .password = arguments[3] == u"-" ? password() : arguments[3],
                .folder = arguments[6],
                .customers = arguments[9],
                .suppliers = arguments[10],
                .fiscal_year = arguments[11],
                .first_day = arguments[12],
                .last_day = arguments[13]};
    const auto client = whole_number(arguments[4]);
    const auto year = whole_number(arguments[5]);
    if (!client || *client < 0 || *client > 9999)
        return Refusal{"Błędny numer klienta: " + arguments[4]};
    if (!year || *year < 1000 || *year > 9999)
        return Refusal{"Błędny rok: " + arguments[5]};
    if (arguments.size() >= 15) {
        const auto silence = whole_number(arguments[14]);
        // From one second to a whole day, both ends included.
        if (!silence || *silence < 1 || *silence > 86'400)
            return Refusal{"Błędny czas oczekiwania na serwer: " + arguments[14]};
        order.silence = *silence;
    }
    if (arguments.size() >= 16) {
        const auto mode = link_encryption_named(arguments[15]);
        if (!mode)
            return Refusal{"Szyfrowanie połączenia to preferowane, wymagane albo weryfikowane, a nie: " +
                           arguments[15]};
        order.encryption.mode = *mode;
    }
    // An absent argument and "X" both become an empty string, so later code has one form of "no
    // file" to test.
    const auto file_argument = [&](qsizetype place) {
        return arguments.size() > place && arguments[place] != u"X" ? arguments[place] : QString();
    };
    order.encryption.authority = file_argument(16);
    order.encryption.server_key = file_argument(17);
    order.client = *client;
    order.year = *year;
    // The name becomes part of the text of CREATE DATABASE and USE, not a bound value.
    if (!Server::is_plain_name(order.database))
        return Refusal{"Nazwa bazy danych może mieć tylko litery łacińskie, cyfry i znak \"_\": " + order.database};

    const QString& kind = arguments[7];
    if (kind == u"I" || kind == u"E" || kind == u"C") {
        // The letter itself is cast, so Kind's values for these three must be the character codes
        // of I, E and C.
        order.kind = Order::Kind(kind[0].toLatin1());
        if (arguments[8] != u"INC" && arguments[8] != u"ALL")
            return Refusal{"Zakres transferu to INC albo ALL, a nie: " + arguments[8]};
        order.everything = arguments[8] == u"ALL";
    } else if (kind == u"W") {
        order.kind = Order::Kind::collection;
        // For W the scope argument is a symbol, trimmed, and a blank one becomes "XX"; INC and ALL
        // have no special meaning here.
        order.left_out = arguments[8].trimmed().isEmpty() ? QString("XX") : arguments[8].trimmed();
    } else {
        return Refusal{"Typ transferu to I, E, W albo C, a nie: " + kind};
    }
    return order;
}

} // namespace qal::transfer
