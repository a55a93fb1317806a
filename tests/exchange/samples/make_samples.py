#!/usr/bin/python3
"""Writes the sample bank files that the tests read: an MT940 statement in ISO-8859-2, written here by hand from
the public field tags, and a posting list as an Excel 97 workbook written by xlwt, a library that is not ours."""

import datetime
import os

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))

STATEMENT = [
    "\x01",
    ":20:ST250307",
    ":25:PL61109010140000071219812874",
    ":28C:12/2025",
    ":60F:C250307PLN1000,00",
    "Informacja banku o saldzie",
    ":61:2503070307CN250,00NTRFNONREF",
    ":86:020Przelew od Śląskiej",
    "Źródło sp. z o.o.",
    ":61:2503070307D1234,50NTRF77/03",
    "REF 77/03",
    ":86:073Opłata za prąd",
    ":61:2503070307RD75,00NMSCNONREF",
    ":86:020Zwrot obciążenia",
    ":62F:C250307PLN90,50",
    ":64:C250307PLN90,50",
    "-",
    "\x01",
    ":20:ST250308",
    ":25:PL11222233334444555566667777",
    ":28C:3/2025",
    ":60F:C250308PLN0,00",
    ":61:2503080308C10,00NTRF",
    ":86:020Pominięty",
    ":62F:C250308PLN10,00",
    "-",
    "\x01",
    ":20:ST250310",
    ":25:PL61109010140000071219812874",
    ":28C:5/2025",
    ":60F:D250310PLN100,00",
    ":61:2503100310C500,00NTRF",
    ":86:020Wpłata",
    "    gotówki",
]

with open(os.path.join(HERE, "wyciag.txt"), "wb") as statement:
    statement.write("\r\n".join(STATEMENT).encode("iso-8859-2") + b"\r\n")

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Dekrety")
dated = xlwt.easyxf(num_format_str="YYYY-MM-DD")
rows = [
    ["Rejestr", "", "Arkusz", "Lp", "Knt.WN", "Knt.MA", "Kwota", "Num.", "Komentarz"],
    ["R1", "", "Marzec", 1, 201, "130-0001", 123.45, "N1", "Zapłata Ala ma kota za fakturę FV 12/03",
     "", "", "", "", "", "", "", "FV", "12/03", datetime.date(2025, 3, 1)],
    ["R1", "", "Marzec", 2, "402-000123", "130-0001-000000", "1 234,56", "N2", "Opłata"],
    ["R1", "", "Marzec", 3, "402", "130-0001", 0, "N3", "Zerowa"],
    [],
    ["R1", "", "Marzec", 4, "130-0001", "201", -20, "N4", "Zwrot"],
]
for number, row in enumerate(rows):
    for column, value in enumerate(row):
        if isinstance(value, datetime.date):
            sheet.write(number, column, value, dated)
        elif value != "":
            sheet.write(number, column, value)
book.save(os.path.join(HERE, "lista.xls"))
