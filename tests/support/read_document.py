"""Reads a document with software that is not ours. independent_reader.h describes the output.

Usage: read_document.py text|layout|structure FILE, or read_document.py render FILE DPI
"""

import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
STYLE = "{urn:oasis:names:tc:opendocument:xmlns:style:1.0}"
FO = "{urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0}"


def convert(path, extension, folder):
    # Without a filter of its own, LibreOffice would open a damaged file as plain text.
    filters = {".rtf": "Rich Text Format", ".html": "HTML (StarWriter)", ".docx": "MS Word 2007 XML",
               ".pptx": "Impress MS PowerPoint 2007 XML", ".xlsx": "Calc MS Excel 2007 XML"}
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


def flag(value):
    return "1" if value else "0"


def run_line(bold, italic, text):
    return f"run {flag(bold)} {flag(italic)} {text}" if text.strip() else ""


def docx_border(cell, side):
    from docx.oxml.ns import qn
    borders = cell._tc.tcPr.find(qn("w:tcBorders")) if cell._tc.tcPr is not None else None
    edge = borders.find(qn(f"w:{side}")) if borders is not None else None
    return edge is not None and edge.get(qn("w:val")) not in (None, "nil", "none")


def docx_structure(path):
    import docx
    from docx.oxml.ns import qn
    document = docx.Document(path)
    paragraphs = list(document.paragraphs)
    for table in document.tables:
        yield f"table {len(table.rows)} {len(table.columns)}"
        for r, row in enumerate(table.rows):
            for c, cell in enumerate(row.cells):
                rules = "".join(flag(docx_border(cell, side)) for side in ("left", "top", "right", "bottom"))
                yield f"cell {r} {c} {rules} " + cell.text.replace("\n", "\\n")
                paragraphs += cell.paragraphs
    emu_per_point = 12700
    for drawing in document.element.body.iter(qn("w:drawing")):
        for shape in drawing:
            extent = shape.find(qn("wp:extent"))
            size = f"{int(extent.get('cx')) / emu_per_point:.1f} {int(extent.get('cy')) / emu_per_point:.1f}"
            if shape.tag == qn("wp:anchor"):
                x, y = (int(shape.find(qn(f"wp:position{axis}")).find(qn("wp:posOffset")).text) / emu_per_point
                        for axis in "HV")
                yield f"picture {size} {x:.1f} {y:.1f}"
            else:
                yield f"picture {size} - -"
    for paragraph in paragraphs:
        for run in paragraph.runs:
            yield run_line(run.bold, run.italic, run.text)


def text_properties(root):
    """The bold and italic of each automatic style."""
    emphasis = {}
    for style in root.iter(STYLE + "style"):
        properties = style.find(STYLE + "text-properties")
        if properties is not None:
            emphasis[style.get(STYLE + "name")] = (properties.get(FO + "font-weight") == "bold",
                                                   properties.get(FO + "font-style") == "italic")
    return emphasis


def cell_rules(root):
    rules = {}
    for style in root.iter(STYLE + "style"):
        properties = style.find(STYLE + "table-cell-properties")
        if properties is not None:
            whole = properties.get(FO + "border", "none")
            rules[style.get(STYLE + "name")] = "".join(
                flag(properties.get(FO + f"border-{side}", whole) != "none")
                for side in ("left", "top", "right", "bottom"))
    return rules


def office_runs(paragraph, emphasis, inherited=(False, False)):
    own = emphasis.get(paragraph.get(TEXT + "style-name"), inherited)
    yield run_line(*own, paragraph.text or "")
    for child in paragraph:
        if child.tag == TEXT + "span":
            yield from office_runs(child, emphasis, own)
        yield run_line(*own, child.tail or "")


def office_structure(path, folder):
    root = ElementTree.parse(convert(path, "fodp" if path.suffix == ".pptx" else "fodt", folder)).getroot()
    emphasis = text_properties(root)
    rules = cell_rules(root)
    body = root.find(OFFICE + "body")
    for table in body.iter(TABLE + "table"):
        rows = [row for row in table.iter(TABLE + "table-row")]
        columns = sum(int(column.get(TABLE + "number-columns-repeated", "1"))
                      for column in table.iter(TABLE + "table-column"))
        yield f"table {len(rows)} {columns}"
        for r, row in enumerate(rows):
            for c, cell in enumerate(row.findall(TABLE + "table-cell")):
                text = "\\n".join(own_text(paragraph).strip() for paragraph in cell.iter(TEXT + "p"))
                yield f"cell {r} {c} {rules.get(cell.get(TABLE + 'style-name'), '????')} {text}"
    for paragraph in body.iter(TEXT + "p"):
        yield from office_runs(paragraph, emphasis)
    yield from printed_pictures(path, folder)


def printed_pictures(path, folder):
    """Each picture as LibreOffice prints it, in points from the page's corner."""
    pdf = convert(path, "pdf", folder)
    xml = subprocess.check_output(["pdftohtml", "-xml", "-zoom", "1", "-stdout", pdf, folder / "images"])
    for image in ElementTree.fromstring(xml).iter("image"):
        yield f"printed {image.get('width')} {image.get('height')} {image.get('left')} {image.get('top')}"


def sheet_structure(path, folder):
    if path.suffix == ".xlsx":
        import openpyxl
        for sheet in openpyxl.load_workbook(path, data_only=True):
            yield f"sheet {sheet.title}"
            for row in sheet.iter_rows():
                for cell in row:
                    if cell.value is not None:
                        kind = "number" if cell.data_type == "n" else "text"
                        yield f"cell {cell.row - 1} {cell.column - 1} {kind} {cell.value}"
        yield from printed_pictures(path, folder)
    else:
        import xlrd
        for sheet in xlrd.open_workbook(path).sheets():
            yield f"sheet {sheet.name}"
            for r in range(sheet.nrows):
                for c, cell in enumerate(sheet.row(r)):
                    if cell.ctype != xlrd.XL_CELL_EMPTY:
                        if cell.ctype == xlrd.XL_CELL_NUMBER:
                            # xlrd gives every number as a float, openpyxl whole ones as integers.
                            value = int(cell.value) if cell.value == int(cell.value) else cell.value
                            yield f"cell {r} {c} number {value}"
                        else:
                            yield f"cell {r} {c} text {cell.value}"


def structure_lines(path, folder):
    if path.suffix == ".docx":
        yield from docx_structure(path)
        yield from printed_pictures(path, folder)
    elif path.suffix in (".xlsx", ".xls"):
        yield from sheet_structure(path, folder)
    else:
        yield from office_structure(path, folder)


def render(path, folder):
    """The first page as LibreOffice prints it, as a PPM image."""
    pdf = convert(path, "pdf", folder)
    subprocess.run(["pdftoppm", "-r", sys.argv[3], "-f", "1", "-l", "1", "-singlefile", pdf, folder / "page"],
                   check=True)
    sys.stdout.buffer.write((folder / "page.ppm").read_bytes())
    return []


def main():
    read = {"text": text_lines, "layout": layout_lines, "structure": structure_lines, "render": render}[sys.argv[1]]
    with tempfile.TemporaryDirectory() as folder:
        for line in filter(None, read(Path(sys.argv[2]), Path(folder))):
            sys.stdout.buffer.write(line.encode() + b"\n")


main()
