#!/usr/bin/python3
"""Writes the workbooks that spreadsheet programs made, for the tests of the workbook reader: one small sheet with
numbers, dates, Polish letters, a boolean and formulas that give a number, a text, a boolean and a date; and the same
sheet with a cell whose formula divides by zero. LibreOffice Calc saves each as Excel 97. It reads Excel 95 but no
longer writes it, so Gnumeric saves LibreOffice's copy as Excel 95 in the Polish code page 1250.

Excel 95 workbooks from other programs often say nothing of their code page, or name the Mac's (10000); two copies of
the Excel 95 sheet are changed so, in that one record alone.

The tests read the committed files, so the programs are needed only to make them again:
    apt-get install --no-install-recommends libreoffice-calc-nogui gnumeric
    python3 tests/platform/files/samples/make_workbooks.py
"""

import os
import shutil
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


# A cell is a number, a text, a ("date", "yyyy-mm-dd"), a ("bool", "true"), or a ("=", formula, type of its result).
ROWS = [
    ["Lp", "Data", "Opis", "Kwota", "Podwójna", "Tekst", "Czy duża", "Termin", "Pusty", "Stała"],
    [1, ("date", "2025-03-07"), "Zażółć gęślą jaźń", 123.45, ("=", "[.D2]*2", "float"),
     ("=", '[.C2]&" ĄĆĘŁŃÓŚŹŻ"', "string"), ("=", "[.D2]>100", "boolean"), ("=", "[.B2]+14", "date"),
     ("=", '""', "string"), ("bool", "true")],
    [2, ("date", "2025-03-31"), "Opłata ąćęłńóśźż", -1234.56, ("=", "[.D3]*2", "float"),
     ("=", "UPPER([.C3])", "string"), ("=", "[.D3]>100", "boolean"), ("=", "DATE(2025;12;31)", "date")],
    [3, "", "Suma", ("=", "SUM([.D2:.D3])", "float")],
]
ERROR_ROW = [4, "", "Dzielenie", ("=", "1/0", "float")]

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text>
  <number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <style:style style:name="dzien" style:family="table-cell" style:data-style-name="N1"/>
</office:automatic-styles>
<office:body><office:spreadsheet>
"""


def escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def cell(value):
    if value == "":
        return "<table:table-cell/>"
    if isinstance(value, (int, float)):
        return f'<table:table-cell office:value-type="float" office:value="{value}"/>'
    if isinstance(value, str):
        return f'<table:table-cell office:value-type="string"><text:p>{escaped(value)}</text:p></table:table-cell>'
    if value[0] == "bool":
        return f'<table:table-cell office:value-type="boolean" office:boolean-value="{value[1]}"/>'
    if value[0] == "date":
        return f'<table:table-cell table:style-name="dzien" office:value-type="date" office:date-value="{value[1]}"/>'
    _, formula, result = value
    styled = ' table:style-name="dzien"' if result == "date" else ""
    return f'<table:table-cell{styled} table:formula="of:={escaped(formula)}"/>'


def sheet(name, rows):
    lines = [f'<table:table table:name="{name}">']
    for row in rows:
        lines.append("<table:table-row>" + "".join(cell(value) for value in row) + "</table:table-row>")
    lines.append("</table:table>")
    return "\n".join(lines)


def document(rows):
    return HEAD + sheet("Dekrety", rows) + sheet("Drugi", [["inny arkusz"]]) + \
        "\n</office:spreadsheet></office:body></office:document>\n"


def convert(source, name, work):
    for kind in ("xls:MS Excel 97", "ods"):
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{work}/profile", "--convert-to",
                        kind, "--outdir", work, source], check=True, stdout=subprocess.DEVNULL)
    shutil.move(os.path.join(work, name + ".xls"), os.path.join(HERE, f"{name}_excel97.xls"))
    # From LibreOffice's own file, whose code page Gnumeric would carry over from Excel 97's Unicode.
    subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff7", os.path.join(work, name + ".ods"),
                    os.path.join(HERE, f"{name}_excel95.xls")], check=True,
                   env=dict(os.environ, WINDOWS_LANGUAGE="pl"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def with_code_page(excel95, name, code_page):
    """The workbook with its CODEPAGE record naming another page, or turned into a record that nobody reads."""
    with open(excel95, "rb") as file:
        data = file.read()
    record = b"\x42\x00\x02\x00" + struct.pack("<H", 1250)
    assert data.count(record) == 1
    changed = b"\xff\x00\x02\x00\x00\x00" if code_page is None else record[:4] + struct.pack("<H", code_page)
    with open(os.path.join(HERE, name), "wb") as file:
        file.write(data.replace(record, changed))


def main():
    with tempfile.TemporaryDirectory() as work:
        for name, rows in (("formuly", ROWS), ("formuly_blad", ROWS + [ERROR_ROW])):
            source = os.path.join(work, name + ".fods")
            with open(source, "w", encoding="utf-8") as out:
                out.write(document(rows))
            convert(source, name, work)
        with_code_page(os.path.join(HERE, "formuly_excel95.xls"), "formuly_excel95_bez_strony.xls", None)
        with_code_page(os.path.join(HERE, "formuly_excel95.xls"), "formuly_excel95_mac.xls", 10000)


main()
