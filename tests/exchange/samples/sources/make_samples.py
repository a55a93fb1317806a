#!/usr/bin/python3
"""Writes the outside sources that the tests read: workbooks by xlwt, a library that is not ours, and the texts
by hand from the layouts that the exporting programs document."""

import datetime
import os

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
DATED = xlwt.easyxf(num_format_str="YYYY-MM-DD")


def column(letters):
    number = 0
    for letter in letters:
        number = number * 26 + ord(letter) - ord("A") + 1
    return number - 1


def save(name, rows):
    """rows: lists of values by position, or dicts of column letters."""
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Arkusz1")
    for number, row in enumerate(rows):
        cells = row.items() if isinstance(row, dict) else ((index, value) for index, value in enumerate(row))
        for place, value in cells:
            place = column(place) if isinstance(place, str) else place
            if isinstance(value, datetime.date):
                sheet.write(number, place, value, DATED)
            elif value != "":
                sheet.write(number, place, value)
    book.save(os.path.join(HERE, name))


def day_number(date):
    return (date - datetime.date(1899, 12, 30)).days


SLASKA = "Śląska Spółka Handlowa sp. z o.o., ul. Długa 5, 40-001 Katowice NIP: 634-001-22-33"

# Two rows to an invoice: the header row and the row of its amounts.
save("faktury_typ1.xls", [
    {"A": "Rodzaj", "C": "Numer", "H": "Data", "O": "Kontrahent", "AQ": "Brutto"},
    {"A": "FV#1", "C": "1/03/2025", "H": day_number(datetime.date(2025, 3, 14)), "O": SLASKA},
    {"B": 100, "F": 23, "K": 123, "R": 50, "W": 4, "Z": 54, "AQ": 177},
    {"A": "Razem strona 1", "AQ": 177},
    {"A": "FVK#2", "C": "2K/03/2025", "H": day_number(datetime.date(2025, 3, 15)), "O": SLASKA},
    {"B": -10, "F": -2.3, "AQ": -12.3},
    {"A": "FV#3", "C": "3/03/2025", "H": day_number(datetime.date(2025, 3, 14)), "O": "Jan Kowalski, Kraków"},
    {"B": 200, "F": 46, "AD": 100, "AF": 5, "AI": 105, "AM": 30, "AO": 20, "AQ": 401},
    {"A": "FV#4", "C": "4/03/2025", "O": "Bez daty NIP: 111-111-11-11"},
    {"B": 1, "F": 0.23, "AQ": 1.23},
])

os.makedirs(os.path.join(HERE, "typ2"), exist_ok=True)

# One row to an invoice, and its items in the second sheet by the invoice's id.
save("typ2/faktury.xls", [
    ["Id", "Numer", "Data2", "Data", "", "Nabywca", "", "", "", "", "", "", "", "", "", "", "Nazwa", "Ulica", "Kod",
     "Miasto", "NIP"],
    [1, 101, datetime.date(2025, 3, 10), datetime.date(2025, 3, 10), "", "Hurtownia Źródło", "", "", "", "", "", "", "",
     "", "", "", "Hurtownia Źródło sp. z o.o.", "ul. Polna 1", "00-950", "Warszawa", "526-000-12-46"],
    [2, 102, datetime.date(2025, 3, 11), datetime.date(2025, 3, 11), "", "Hurtownia Źródło", "", "", "", "", "", "", "",
     "", "", "", "Hurtownia Źródło sp. z o.o.", "ul. Polna 1", "00-950", "Warszawa", "5260001246"],
    [3, 103, datetime.date(2025, 2, 27), datetime.date(2025, 2, 27), "", "Luty", "", "", "", "", "", "", "", "", "",
     "", "Luty", "", "", "", "999"],
])
save("typ2/sprzedaz.xls", [
    ["Id", "Towar", "Ilość", "Brutto"],
    [1, "Towar 23%", 1, 100.00],
    [1, "Usługa  8%", 2, 108.00],
    [1, "Zwolnione zw.", 1, 50.00],
    [2, "Towar 5%", 1, 105.00],
    [2, "Towar 0%", 1, 20.00],
    [3, "Towar 23%", 1, 123.00],
])

XML = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE dane [<!ENTITY firma "Źródło">]>
<r:dane xmlns:r="urn:rejestr">
  <r:REJESTR_SPRZEDAZY_VAT>
    <r:DATA_WYSTAWIENIA>2025-03-12</r:DATA_WYSTAWIENIA>
    <r:NUMER>FV 7/03</r:NUMER>
    <r:NAZWA1><![CDATA[Kowalski & Syn]]></r:NAZWA1>
    <r:NAZWA2>&firma;</r:NAZWA2>
    <r:NAZWA3> sp.&#160;j.</r:NAZWA3>
    <r:NIP>PL6340012233</r:NIP>
    <r:ULICA>Łąkowa 3</r:ULICA>
    <r:KOD_POCZTOWY>30-001</r:KOD_POCZTOWY>
    <r:MIASTO>Kraków</r:MIASTO>
    <r:POZYCJE>
      <r:POZYCJA><r:STAWKA_VAT>23</r:STAWKA_VAT><r:NETTO>10.05</r:NETTO><r:VAT>2.31</r:VAT></r:POZYCJA>
      <r:POZYCJA><r:STAWKA_VAT>23</r:STAWKA_VAT><r:NETTO>10.05</r:NETTO><r:VAT>2.31</r:VAT></r:POZYCJA>
      <r:POZYCJA><r:STAWKA_VAT>8</r:STAWKA_VAT><r:NETTO>100.00</r:NETTO><r:VAT>8.00</r:VAT></r:POZYCJA>
      <r:POZYCJA><r:STAWKA_VAT>zw</r:STAWKA_VAT><r:NETTO>5.00</r:NETTO><r:VAT>0</r:VAT></r:POZYCJA>
    </r:POZYCJE>
  </r:REJESTR_SPRZEDAZY_VAT>
  <r:REJESTR_SPRZEDAZY_VAT>
    <r:DATA_WYSTAWIENIA>2025-01-31</r:DATA_WYSTAWIENIA>
    <r:NUMER>FV 1/01</r:NUMER>
    <r:NAZWA1>Styczeń</r:NAZWA1>
    <r:NIP>1</r:NIP>
    <r:POZYCJE><r:POZYCJA><r:STAWKA_VAT>23</r:STAWKA_VAT><r:NETTO>1.00</r:NETTO></r:POZYCJA></r:POZYCJE>
  </r:REJESTR_SPRZEDAZY_VAT>
</r:dane>
"""
os.makedirs(os.path.join(HERE, "typ2_xml"), exist_ok=True)
with open(os.path.join(HERE, "typ2_xml", "faktury.xml"), "wb") as xml:
    xml.write(XML.encode("utf-8"))

# A stock count of materials taken on 14 March 2025, at the warehouse marked W.
save("rem_20250314_w_02.xls", [
    ["Lp", "Nazwa", "Oznaczenie"] + [""] * 11 + ["Wartość", "Cena"],
    [1, "Śruba", "M1", "S1", "szt", 1, 1, 1, "", "", "", "", "", "", 100.5, 1],
    [2, "Nakrętka", "M2", "N1", "szt", 1, 1, 1, "", "", "", "", "", "", 20.25, 1],
    [3, "Podkładka", "M1", "P1", "szt", 1, 1, 1, "", "", "", "", "", "", 9.5, 1],
    [0, "Razem"],
    [4, "Inne", "XX", "I1", "szt", 1, 1, 1, "", "", "", "", "", "", 5, 1],
])

# Sales invoices one to a line, TAB between the 27 columns, in code page 1250.
def tab_line(*columns):
    values = list(columns) + [""] * (27 - len(columns))
    return "\t".join(str(value) for value in values)


TAB_LIST = [
    tab_line("data_sp", "data", "dokument", "nazwa", "ulica", "kod_p", "miasto", "nip", "netto", "vat", "brutto"),
    # 22 % and 23 % together at 23 %, and 1234,56 read with its comma.
    tab_line("2025-03-10", "2025-03-10", "FV 1/03", "\"Zakład\" 'Łódź' Ślusarski", "ul. Żytnia 1", "90-001",
             "Łódź", "725-000-11-22", "", "", "1617,56", "", "100,00", "22,00", "", "1134,56", "261,00", "", "100",
             "", "", "", "", "", "", "", ""),
    # Outside the EU with VAT 0: its net is counted at 0 %.
    tab_line("2025-03-11", "2025-03-11", "FV 2/03", "Export GmbH", "Hauptstr. 1", "10115", "Berlin", "DE123",
             "", "", "300,00", "", "", "", "", "", "", "", "", "", "", "300,00", "0,00"),
    # 5 % in its own columns, and an ue amount with VAT.
    tab_line("2025-03-11", "2025-03-11", "FV 3/03", "Zakład Ślusarski", "ul. Żytnia 1", "90-001", "Łódź",
             "7250001122", "", "", "315,00", "", "", "", "", "", "", "", "", "", "", "100,00", "5,00", "", "200",
             "10,00"),
    tab_line("", "Razem", "", "", "", "", "", "", "", "", "2232,56"),
]
with open(os.path.join(HERE, "faktury_typ4.txt"), "wb") as text:
    text.write(("\r\n".join(TAB_LIST) + "\r\n").encode("cp1250"))
