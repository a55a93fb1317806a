/*
 * Holds the help texts as literals and hands them out by topic code. A row in the table of
 * help_topics binds each literal to its code and title, so a new text can be reached only once it
 * has a row there. A caller walks the whole table or asks find_help_topic for one code, then calls
 * text() on the topic, which decodes the literal anew on each call. The table is built on first
 * use and lives until the program ends, so spans and pointers to its rows stay valid.
 */
#include "crm/help/help_topics.h"

#include <algorithm>

// Each text begins with an empty line and a heading, and its paragraphs are parted by empty lines; a list is lines
// that begin with a dash, or with a key, a dash and what the key does.

namespace qal {
namespace {

// The four dashed lines are steps to be done in this order. They form one sentence, with commas
// between them and a full stop at the end, so a step added last also changes the line before it.
const char* const grafik = R"(
GRAFIK PLANOWANYCH ZLECEŃ

Grafik pokazuje na kalendarzu dni, w których zaplanowano wizyty klientów w serwisie, a dla każdego dnia plan pracy doradców serwisowych i mechaników.

Każde stanowisko ma w planie dnia swój pasek; zajęty czas stanowiska jest na nim zaznaczony od godziny przyjęcia pojazdu do planowanego zakończenia zlecenia.

Nowa wizyta:
- kliknij dzień w kalendarzu, aby otworzyć jego plan,
- wskaż doradcę i wolną godzinę,
- wpisz klienta, pojazd i przewidywany czas pracy,
- zapisz wizytę; pasek stanowiska zajmie się na ten czas.

Szczegółowy plan dnia pokazuje wizyty w kolejności godzin, z klientem, pojazdem, doradcą i mechanikiem. Wizytę można tam przesunąć na inną godzinę lub inne stanowisko albo odwołać.
)";

// The measures differ in what they count from. A vehicle taken in at 8:00, looked at at 12:00 with
// 3 hours booked and promised for 14:00 has a stay of 4 hours, a service time of 3 and 2 hours
// left.
const char* const monit = R"(
MONITOR STANU ZLECEŃ

Monitor pokazuje wszystkie otwarte zlecenia warsztatu i odświeża się samoczynnie.

Dla każdego zlecenia widać:
- czas pobytu - od przyjęcia pojazdu do chwili obecnej,
- czas obsługi - czas pracy zarejestrowany na zleceniu,
- czas do planowanego końca - ile zostało do zakończenia, które obiecano klientowi,
- opóźnienia - zarejestrowane przerwy w pracy z ich przyczyną.

Zlecenie, którego planowany koniec już minął, jest wyróżnione kolorem. Kliknięcie zlecenia otwiera jego szczegóły.
)";

// The limits are multiples of the average daily issue: with 2 pieces a day and multipliers of 5
// and 15, the minimum is 10 and the maximum 30. The opening sentence counts the stages, so it has
// to agree with the paragraphs that follow.
const char* const abc = R"(
ANALIZATOR STANÓW OPTYMALNYCH - METODA ABC

Analiza przebiega w dwóch etapach.

Etap pierwszy ustala priorytety zamówień. Towary są ułożone według udziału w obrocie za wybrany okres i podzielone na grupy:
- A - towary dające największą część obrotu,
- B - towary o średnim udziale,
- C - towary o małym udziale,
- D - towary bez sprzedaży w okresie.

Etap drugi wyznacza dla każdego towaru stan minimalny i maksymalny jako wielokrotności średniego dziennego rozchodu. Mnożniki podaje się osobno dla każdej grupy, tak aby towary grupy A były zawsze dostępne, a zapas towarów grup C i D nie zamrażał pieniędzy.
)";

// Shares its title with the ABC topic, so only the code and the heading tell them apart. The
// deviation is that of daily demand, so the delivery time under the root is in days: at 95 %, a
// deviation of 4 pieces and 9 days give 1.65 * 4 * 3 = 19.8 pieces. Group D belongs to the ABC
// text alone.
const char* const abcxyz = R"(
ANALIZATOR STANÓW OPTYMALNYCH - METODA ABC/XYZ

Analiza przebiega w trzech etapach.

Etap pierwszy dzieli towary na grupy według wartości sprzedaży (A, B, C), etap drugi według ilości sprzedanych sztuk, a etap trzeci według stabilności popytu:
- X - popyt stały, łatwy do przewidzenia,
- Y - popyt zmienny, z wahaniami sezonowymi,
- Z - popyt nieregularny, trudny do przewidzenia.

Dla każdego towaru wyznaczany jest zapas bezpieczeństwa i stan maksymalny, a na końcu przykładowe zamówienie, które uzupełnia stan do maksimum.

Zapas bezpieczeństwa to współczynnik razy odchylenie dziennego popytu razy pierwiastek z czasu dostawy. Współczynnik zależy od poziomu obsługi klienta, jaki chcemy osiągnąć:
- 90 % - 1,28,
- 95 % - 1,65,
- 98 % - 2,05,
- 99 % - 2,33,
- 99,9 % - 3,09.
)";

// The change of sign on a moved entry keeps the account's balance: a payment of 100 moved to the
// invoices counts there as -100, and invoices less payments are -100 both before and after. The
// text holds quotation marks and brackets, which a raw literal allows, but a closing bracket
// directly followed by a quotation mark would end it early.
const char* const rozlicz = R"(
PAROWANIE ZAPISÓW - ROZLICZENIA

Parowanie wiąże zapłaty z fakturami na kontach rozrachunkowych, czyli na kontach syntetycznych wpisanych jako konta należności lub zobowiązań w parametrach rozliczeń (przycisk "opcje"). Na koncie należności zapisy po stronie WN są fakturami, a zapisy po stronie MA zapłatami; na koncie zobowiązań odwrotnie: faktury stoją po stronie MA, a zapłaty po stronie WN.

Aby połączyć fakturę z zapłatą, wskaż je w oknach faktur i zapłat albo zaznacz grupę zapisów, wstawiając dwukrotnym kliknięciem znak # w pierwszej kolumnie wiersza, i naciśnij "połącz". Przy łączeniu można zmienić kod transakcji. Domyślny wynika z łączonych dokumentów: jest to klucz rozliczenia faktury (symbol, numer i data), który program proponuje do poprawienia w oknie "KOD TRANSAKCJI".

Parametry rozliczeń zawierają listy symboli dokumentów, po pięć dla każdej strony, które czynią dokument fakturą lub zapłatą bez względu na stronę zapisu. Jeśli to przeczy zasadzie stron, zapis pokazuje się po wskazanej stronie ze zmienionym znakiem.

Przyciski "< do faktur" i "do zapłat >" przenoszą bieżący zapis na stronę faktur lub zapłat na stałe; przeniesiony zapis zmienia znak.

Na wypadek awaryjny, gdy zostają nierozliczone resztki, a transakcja obejmuje już wiele dokumentów, można po stronie zapłat dopisać zapis dodatkowy na wpisaną kwotę (prawy przycisk myszy na zapłacie), tak aby transakcja mogła się zamknąć. Powstaje on w parze z zapisem przeciwnym; żaden z nich nie trafia do dziennika: oba idą do pomocniczego rejestru zapisów dodatkowych. Zapis dodatkowy ma cechy zapisu, z którego powstał (jego identyfikator w dzienniku, symbol, numer i datę dokumentu), i trzeba go rozliczyć najpóźniej przed utworzeniem bilansu zamknięcia ze specyfikacją sald.

Zapisów dodatkowych lepiej unikać albo szybko je rozliczać: nie mają dokumentu źródłowego i mogą dać fałszywy obraz rozrachunków, na przykład przy drukowaniu potwierdzeń sald.
)";

// The minimum only decides whether goods are proposed; the quantity is measured from the maximum.
// With a maximum of 20, 3 in stock, 5 on the way and 2 of the final substitutes, the list and the
// last paragraph together give 10.
const char* const zamow = R"(
ZAMÓWIENIA AUTOMATYCZNE

Program proponuje zamówienie dla każdego towaru, którego stan spadł poniżej minimum.

Propozycja wynika z:
- średniej dziennej sprzedaży z wybranego okresu,
- stanu minimalnego i maksymalnego towaru,
- stanu bieżącego w magazynie,
- towaru już zamówionego, który jest w drodze,
- zamienników ostatecznych, których zapas pomniejsza potrzebę.

Zamawiana ilość uzupełnia stan do maksimum. Przed wysłaniem zamówienia do dostawcy propozycję można poprawić lub usunąć z niej pozycje.
)";

// Two lists, each directly under its own lead line. The last line of the mouse list leads to the
// menu that the second list explains, so the two belong in this order. A second dash parts the
// gesture or menu item from its effect.
const char* const prd = R"(
PLANOWANIE PRODUKCJI

Ekran planowania pokazuje zlecenia produkcyjne na osi czasu, każde stanowisko w osobnym wierszu.

Mysz:
- kliknięcie zlecenia - pokazuje jego szczegóły,
- przeciągnięcie zlecenia - przesuwa je na inny termin lub stanowisko,
- prawy przycisk - otwiera menu zlecenia.

Menu zlecenia:
- Nowe zlecenie - dopisuje zlecenie we wskazanym miejscu,
- Podziel - dzieli zlecenie na dwie części,
- Zablokuj - chroni termin zlecenia przed przesunięciem,
- Usuń - usuwa zlecenie z planu.
)";

// The last sentence matters to whoever writes a template: a keyword without a value leaves a gap
// in the printed contract, not the keyword itself, so the wording around it has to read well when
// empty.
const char* const wud1 = R"(
DEFINIOWANIE UMOWY I OŚWIADCZENIA

Wzór umowy i wzór oświadczenia są zwykłymi tekstami, w których miejsca na dane oznacza się numerowanymi słowami kluczowymi.

Słowa kluczowe są dwóch rodzajów:
- dane sprzedawanego pojazdu i transakcji (marka, model, numer nadwozia, cena, data sprzedaży),
- dane kupującego i sprzedającego (nazwa lub imię i nazwisko, adres, NIP lub PESEL, dokument tożsamości).

Przy drukowaniu umowy każde słowo kluczowe zastępuje odpowiednia wartość. Słowo, którego wartości brak, zostaje puste.
)";

// The list names the states and the closing paragraph tells which document or event moves a
// vehicle from one to another. A state added or renamed in the list has to be followed up there.
const char* const wud2 = R"(
PROCEDURY PROGRAMU

Program prowadzi kartotekę pojazdów przeznaczonych do sprzedaży. Każdy pojazd ma swój stan:
- oferta - pojazd przyjęty i dostępny,
- rezerwacja - pojazd zarezerwowany dla klienta do wskazanej daty,
- zaliczka - klient wpłacił zaliczkę na poczet ceny,
- sprzedany - wystawiono dokument sprzedaży,
- archiwum - sprawa zamknięta.

Zakup pojazdu rejestruje się umową lub fakturą zakupu; od tej chwili pojazd jest w ofercie. Rezerwacja i zaliczka wiążą pojazd z klientem. Sprzedaż wystawia umowę lub fakturę i rozlicza wpłacone zaliczki. Pojazdy sprzedane przechodzą do archiwum, gdzie można je przeglądać i drukować ich dokumenty.
)";

// The rights use the list form that begins with a key instead of a dash. "KL" is the only key of
// two letters; the others are single ones. As in the dashed lists, the lead line stands directly
// above with no empty line, which would part it from its list.
const char* const hasla = R"(
DEFINIOWANIE IDENTYFIKATORÓW I UPRAWNIEŃ

Każdy system programu definiuje swoich użytkowników osobno.

Każdy użytkownik ma:
- identyfikator (login) z czterech znaków, który wpisuje administrator po podaniu hasła ogólnego,
- hasło dostępu, które użytkownik ustala sam przy pierwszym logowaniu,
- listę uprawnień, którą administrator nadaje przy zakładaniu lub poprawianiu identyfikatora.

Administratorowi zalecamy ustalenie własnego hasła ogólnego instalacji zaraz po jej uruchomieniu.

Litery uprawnień:
A - administrator
D - dyspozytor (kierownik)
M - mistrz (dotyczy systemu obsługi serwisu MUV)
S - sprzedawca, także doradca serwisowy
Z - zakupy, w szerszym rozumieniu magazynier
K - kasjer
B - bank (rejestracja operacji bankowych)
U - uczeń
R - recepcja
G - gwarancje (dotyczy systemu obsługi serwisu MUV)
KL - obsługa klientów (system TEV)

Użytkownik może mieć żadne, niektóre lub wszystkie uprawnienia, zapisane jako jeden ciąg liter; litery można oddzielić przecinkami, ale nie trzeba. Ciąg jest zapisany w danych użytkownika w tabeli użytkowników i przy logowaniu staje się uprawnieniami sesji. Które litery są potrzebne, mówi opis każdej funkcji, która ich wymaga.

"Usuń hasło" kasuje hasło dostępu użytkownika; przy następnym logowaniu ustali on nowe.
)";

// The lead line gives the number of tabs in words, so adding or dropping a dashed line means
// changing that word too.
const char* const rota = R"(
OBSŁUGA MODUŁU KASOWEGO

Moduł kasowy ma cztery zakładki:
- Płatności bieżące - przyjmowanie zapłat za dokumenty sprzedaży, gotówką lub kartą,
- Inne operacje kasowe - wpłaty i wypłaty niezwiązane z dokumentami, na przykład zasilenie kasy lub odprowadzenie gotówki do banku,
- Rozliczenia - dokumenty częściowo zapłacone i zaliczki do rozliczenia,
- Raporty - raport kasowy dnia lub okresu i jego wydruk.

Każda operacja dostaje numer dowodu kasowego. Raport kasowy zamyka dzień; po jego zamknięciu operacje tego dnia można tylko przeglądać.
)";

// The closing paragraph is the exception to the "Zamknij" line above it: warranty and internal
// orders close without an invoice for the customer. The internal confirmations named here are the
// ones the MUV2 text gathers into a collective invoice.
const char* const muv1 = R"(
OBSŁUGA BIEŻĄCYCH ZLECEŃ

Lista bieżących zleceń pokazuje zlecenia otwarte w serwisie, z klientem, pojazdem, doradcą i stanem zlecenia.

Praca ze zleceniem:
- Nowe - otwiera zlecenie dla klienta i pojazdu,
- Czynności - dopisuje roboczogodziny z cennika lub wpisane ręcznie,
- Części - wydaje części z magazynu na zlecenie,
- Potwierdzenie - drukuje wewnętrzne potwierdzenie wykonania,
- Zamknij - wystawia dokument sprzedaży i przenosi zlecenie do archiwum.

Zlecenie gwarancyjne lub wewnętrzne zamyka się bez faktury dla klienta.
)";

// A confirmation takes the number of the collective invoice that covers it and is then barred from
// the next one, which keeps the same work from being invoiced twice.
const char* const muv2 = R"(
OBSŁUGA DOKUMENTÓW ARCHIWALNYCH

Archiwum zawiera dokumenty, którymi zamknięto zlecenia: faktury, rachunki i wewnętrzne potwierdzenia wykonania.

Dokument z archiwum można przejrzeć, wydrukować ponownie albo skorygować.

Z wewnętrznych potwierdzeń jednego klienta można wystawić fakturę zbiorczą: zaznacz potwierdzenia, które ma objąć, i naciśnij "Faktura zbiorcza". Potwierdzenia objęte fakturą dostają jej numer i nie mogą trafić na następną.
)";

// Registration makes the count the new stock and books only the difference. With 10 on the card
// and 12 counted at a price of 5, the surplus is 2 pieces worth 10, and the card then shows 12.
const char* const rem = R"(
OBSŁUGA REMANENTU

Remanent można wprowadzać na dwa sposoby:
- z arkuszy spisowych - program drukuje arkusze z listą towarów, a po spisie wpisuje się ilości policzone,
- bezpośrednio - ilości wpisuje się lub odczytuje czytnikiem kodów w dowolnej kolejności.

Po wprowadzeniu ilości program pokazuje różnice między stanem policzonym a stanem w kartotece, ilościowo i wartościowo.

Rejestracja remanentu zamyka spis: stany kartoteki przyjmują ilości policzone, a różnice trafiają na dokumenty nadwyżek i niedoborów.
)";

// Balance is judged for each document, rejection falls on the whole file: WN 123 against MA 100
// and 23 passes, but with 22 in place of 23 the balanced documents beside it are refused as well.
// The first dashed line stands for three fields, so the list has fewer lines than a row has
// fields.
const char* const cfc = R"(
STRUKTURA PLIKÓW TYPU CFC

Pliki CFC są plikami tekstowymi, w których systemy magazynowy, serwisowy, sprzedaży pojazdów, fakturowania i kasowy przekazują dekrety do księgowania.

Każdy wiersz pliku jest jednym zapisem księgowym i zawiera pola w stałej kolejności:
- symbol, numer i data dokumentu,
- konto,
- strona zapisu (WN lub MA),
- kwota,
- opis zapisu.

Zapisy jednego dokumentu stoją w kolejnych wierszach, a suma zapisów po stronie WN musi być równa sumie zapisów po stronie MA. Plik z dokumentem niezbilansowanym jest odrzucany w całości.
)";

// Names no particular function keys and points to the bar of the sales window instead, so the text
// holds even if their assignment changes. Reading one code three times gives a quantity of 3 for
// the goods.
const char* const tesk = R"(
MODUŁ SPRZEDAŻY TESK

Moduł sprzedaży obsługuje się z klawiatury; skróty działają w każdym miejscu okna sprzedaży:
- klawisze funkcyjne wybierają towar, zmieniają ilość i rabat bieżącej pozycji, usuwają pozycję i wybierają klienta,
- Enter przechodzi do następnego pola i zatwierdza pozycję,
- Esc rezygnuje z bieżącej czynności.

Opis klawiszy widać na dolnym pasku okna sprzedaży. Kod odczytany czytnikiem dopisuje towar do dokumentu; ponowny odczyt tego samego kodu zwiększa ilość.
)";

// Shown and active are two separate choices: the list has exactly 11 rates, of which some may be
// inactive. Since 0, zw and np are always among them, 8 are left to choose.
const char* const jox1 = R"(
STAWKI VAT

Prawy przycisk myszy na przycisku "?" formularzy rejestru VAT otwiera okno "Stawki VAT", w którym wybiera się listę pokazywanych stawek.

Trzeba wybrać dokładnie 11 stawek, nawet jeśli niektóre z nich mają pozostać nieaktywne (stawki 0, zw i np są zawsze wśród nich).

Każdą pokazaną stawkę przełącza się między aktywną a nieaktywną dwukrotnym kliknięciem jej procentu.

Dobrze dobrana lista aktywnych stawek ułatwia wprowadzanie dokumentów i dzielenie kwoty na stawki.
)";

// The first list is a sequence, since the catalogue has to be generated before it can be sent. The
// second goes by direction: the catalogue out, the orders in, the invoices out, each step resting
// on the one before.
const char* const vellin1 = R"(
DANE DLA PROGRAMU VELLIN, TRANSFER FAKTUR I ZAMÓWIEŃ

Program VELLIN jest cennikiem, z którego korzystają klienci hurtowni.

Przygotowanie katalogu towarów:
- wskaż grupy towarów, które mają trafić do cennika,
- sprawdź ceny i opisy,
- naciśnij "Generuj katalog"; powstaje plik dla programu VELLIN.

Wymiana przez FTP:
- katalog wysyła się na serwer FTP, skąd pobierają go klienci,
- zamówienia złożone w programie VELLIN program pobiera z serwera i zamienia na zamówienia od odbiorców,
- faktury wystawione do tych zamówień wysyła na serwer, aby klient mógł je wczytać.

Adres serwera, użytkownik i hasło podaje się w ustawieniach wymiany.
)";

// Decodes as UTF-8, so the literals have to be compiled in that encoding or the Polish letters
// break. The cut takes off the line break before the closing bracket; the empty line at the start
// stays. A text needs at least one character, as chopped may not remove more than there is.
QString text_of(const char* text)
{
    return QString::fromUtf8(text).chopped(1);
}

} // namespace

std::span<const HelpTopic> help_topics()
{
    // Static, because the returned span only points at the rows and does not own them. The codes
    // are what find_help_topic looks for, so renaming one cuts off its callers.
    static const HelpTopic topics[] = {
        {"GRAFIK", "Grafik planowanych zleceń", grafik},
        {"MONIT", "Monitor stanu zleceń", monit},
        {"ABC", "Analizator stanów optymalnych", abc},
        {"ABCXYZ", "Analizator stanów optymalnych", abcxyz},
        {"ROZLICZ", "Parowanie zapisów - rozliczenia", rozlicz},
        {"ZAMOW", "Zamówienia automatyczne", zamow},
        {"PRD", "Planowanie produkcji", prd},
        {"WUD1", "Definiowanie umowy i oświadczenia", wud1},
        {"WUD2", "Procedury programu", wud2},
        {"HASLA", "Definiowanie indentyfikatorów i uprawnień", hasla},
        {"ROTA", "Obsługa modułu kasowego", rota},
        {"MUV1", "Obsługa bieżących zleceń", muv1},
        {"MUV2", "Obsługa dokumentów archiwalnych", muv2},
        {"REM", "Obsługa remanentu", rem},
        {"CFC", "Struktura plików typu CFC", cfc},
        {"TESK", "Moduł sprzedaży TESK", tesk},
        {"JOX1", "Stawki VAT", jox1},
        {"VELLIN1", "Dane dla programu VELLIN, transfer faktur i zamówień", vellin1},
    };
    return topics;
}

// The code has to match exactly, including case: "ABC" finds its topic, while "abc" gives null, as
// does an unknown code. The caller tests for null and does not delete the result, which points
// into the static table.
const HelpTopic* find_help_topic(const QString& code)
{
    const auto topics = help_topics();
    const auto found = std::ranges::find_if(topics, [&](const HelpTopic& topic) { return code == topic.code; });
    return found == topics.end() ? nullptr : &*found;
}

// Returns a new string each time, so the caller may change it without touching the topic.
QString HelpTopic::text() const
{
    return text_of(body);
}

} // namespace qal
