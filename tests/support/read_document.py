"""Reads a document with software that is not ours. independent_reader.h describes the output.

Usage: read_document.py text|layout FILE
"""

import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


def convert(path, extension, folder):
    # Without a filter of its own, LibreOffice would open a damaged file as plain text.
    filters = {".rtf": "Rich Text Format", ".html": "HTML (StarWriter)", ".docx": "MS Word 2007 XML",
               ".pptx": "Impress MS PowerPoint 2007 XML"}
    subprocess.run(["soffice", f"-env:UserInstallation={(folder / 'profile').as_uri()}", "--headless",
                    f"--infilter={filters[path.suffix]}", "--convert-to", extension, "--outdir", folder, path],
                   check=True, capture_output=True, timeout=300)
    return folder / f"{path.stem}.{extension}"


def own_text(element):
    """The text of a paragraph, without that of the frames which hang on it."""
    pieces = [element.text or ""]
    for child in element:
        if child.tag == TEXT + "line-break":
            pieces.append("\n")
        elif child.tag == TEXT + "span":
            pieces.append(own_text(child))
        pieces.append((child.tail or "").strip("\n"))
    return "".join(pieces)


def office_lines(path, folder):
    flat = convert(path, "fodp" if path.suffix == ".pptx" else "fodt", folder)
    body = ElementTree.parse(flat).find(OFFICE + "body")
    return [own_text(paragraph).strip() for paragraph in body.iter(TEXT + "p")]


def sheet_lines(name, rows):
    return [f"[{name}]"] + ["\t".join(row).rstrip("\t") for row in rows]


def text_lines(path, folder):
    if path.suffix == ".docx":
        import docx
        return [paragraph.text for paragraph in docx.Document(path).paragraphs]
    if path.suffix == ".xlsx":
        import openpyxl
        # With data_only, a formula would give its result in place of its text.
        return [line for sheet in openpyxl.load_workbook(path, data_only=True)
                for line in sheet_lines(sheet.title, ([cell or "" for cell in row] for row in sheet.values))]
    if path.suffix == ".xls":
        import xlrd
        return [line for sheet in xlrd.open_workbook(path).sheets()
                for line in sheet_lines(sheet.name, map(sheet.row_values, range(sheet.nrows)))]
    return office_lines(path, folder)


def layout_lines(path, folder):
    xml = subprocess.check_output(["pdftohtml", "-xml", "-i", "-zoom", "1", "-stdout", convert(path, "pdf", folder)])
    root = ElementTree.fromstring(xml)
    sizes = {font.get("id"): font.get("size") for font in root.iter("fontspec")}
    for page in root.iter("page"):
        yield f"page {page.get('width')} {page.get('height')}"
        for line in page.iter("text"):
            if text := "".join(line.itertext()).strip():
                yield f"line {line.get('left')} {line.get('top')} {sizes[line.get('font')]} {text}"


def main():
    read = {"text": text_lines, "layout": layout_lines}[sys.argv[1]]
    with tempfile.TemporaryDirectory() as folder:
        for line in filter(None, read(Path(sys.argv[2]), Path(folder))):
            sys.stdout.buffer.write(line.encode() + b"\n")


main()
