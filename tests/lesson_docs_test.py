"""Holds what the README's "Reading the code" section and its diagram say of the lesson's code to
that code.

    lesson_docs_test.py SOURCE_DIR

The README's reading list must name each of the lesson's files (common/array_console.hpp and .cpp
and every .hpp and .cpp file under heapmax/ and stackmax/) with its number of code lines, lines
that are neither blank nor only a comment, and show the diagram docs/memory.svg.

The diagram must be well-formed XML whose root is an SVG element. Every text that it sets in
monospace is code, and each name in such a text must be a name in the lesson's code. Each panel (a
group with data-code="FUNCTION ...") quotes only the functions that it names: every monospace text
in it must stand, whole, in one of their definitions, and each function that it names must show in
one of its monospace texts. Every function that a program's main calls without arguments (the
runs, stackmaxDialog) must have a panel of its own, named first in its data-code. A declaration set
as a label of its own (such as "int* b" or "int*& v") must stand in a column whose id starts with
"stack", and a new-expression in the column whose id is "heap".

What no test can see, where the boxes and arrows are drawn, is for the eye: render the diagram
(rsvg-convert -o memory.png docs/memory.svg) and look at it after each change.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
DIAGRAM = "docs/memory.svg"
HEADING = "## Reading the code"
NAME = re.compile(r"[A-Za-z_]\w*")
DECLARATION = re.compile(r"int\b[^;()=]*?\b[A-Za-z_]\w*(\[\w+\])?")


def lesson_files(source):
    files = ["common/array_console.hpp", "common/array_console.cpp"]
    for folder in ("heapmax", "stackmax"):
        files += [f"{folder}/{name}" for name in sorted(os.listdir(os.path.join(source, folder)))
                  if name.endswith((".cpp", ".hpp"))]
    return files


def without_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def code_lines(text):
    return sum(1 for line in without_comments(text).splitlines() if line.strip())


def collapsed(text):
    return " ".join(text.split())


def occurs(fragment, code):
    """Whether fragment stands in code as a whole, not as a part of a longer name."""
    pattern = r"\s+".join(re.escape(word) for word in fragment.split())
    if re.match(r"\w", fragment):
        pattern = r"(?<!\w)" + pattern
    if re.search(r"\w$", fragment):
        pattern += r"(?!\w)"
    return re.search(pattern, code) is not None


def definitions(code):
    """Each function defined at the top level of code, by name, with its signature and body."""
    found = {}
    for match in re.finditer(r"^[A-Za-z_][\w:<>*& ]*?\b([A-Za-z_]\w*)\s*\([^;{}]*\)\s*\{", code,
                             re.M):
        depth, at = 0, match.end() - 1
        while at < len(code):
            depth += {"{": 1, "}": -1}.get(code[at], 0)
            if depth == 0:
                break
            at += 1
        found[match.group(1)] = code[match.start():at + 1]
    return found


def check_reading_list(source, readme, problems):
    lines = readme.splitlines()
    if HEADING not in lines:
        problems.append(f"README.md has no line {HEADING!r}")
        return
    start = lines.index(HEADING) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("## ")), len(lines))
    section = "\n".join(lines[start:end])
    listed = re.findall(r"`([\w/]+\.[ch]pp)` \((\d+)\)", section)
    if not listed:
        problems.append("the reading list names no file as `PATH` (LINES)")
    for path, count in listed:
        full = os.path.join(source, path)
        if not os.path.isfile(full):
            problems.append(f"the reading list names {path}, which does not exist")
            continue
        with open(full, encoding="utf-8") as file:
            actual = code_lines(file.read())
        if actual != int(count):
            problems.append(f"the reading list gives {path} {count} code lines; it has {actual}")
    names = [path for path, _ in listed]
    for path in lesson_files(source):
        if path not in names:
            problems.append(f"the reading list leaves out {path}")
    if len(set(names)) != len(names):
        problems.append("the reading list names a file twice")
    if f"]({DIAGRAM})" not in section:
        problems.append(f"the reading section does not show {DIAGRAM}")


def texts(element, family, panel, found):
    """Each piece of text under element: its text, whether it is monospace, the element that holds
    it and the panel that holds that."""
    family = element.get("font-family", family)
    if element.get("data-code") is not None:
        panel = element
    mono = "monospace" in family
    if element.text and element.text.strip():
        found.append((collapsed(element.text), mono, element, panel))
    for child in element:
        texts(child, family, panel, found)
        if child.tail and child.tail.strip():
            found.append((collapsed(child.tail), mono, element, panel))


def columns(root):
    spans = {}
    for rect in root.iter(SVG + "rect"):
        if rect.get("id"):
            left = float(rect.get("x"))
            spans[rect.get("id")] = (left, left + float(rect.get("width")))
    return spans


def inside(element, spans, prefix, exact):
    x = float(element.get("x"))
    return any(left <= x <= right for name, (left, right) in spans.items()
               if (name == prefix if exact else name.startswith(prefix)))


def check_diagram(source, code, functions, mains, problems):
    try:
        root = ET.parse(os.path.join(source, DIAGRAM)).getroot()
    except ET.ParseError as error:
        problems.append(f"{DIAGRAM} is not well-formed XML: {error}")
        return
    if root.tag != SVG + "svg":
        problems.append(f"{DIAGRAM}'s root is {root.tag}, not an SVG element")
        return
    found = []
    texts(root, root.get("font-family", ""), None, found)
    mono = [(text, element, panel) for text, is_mono, element, panel in found if is_mono]
    if not mono:
        problems.append(f"{DIAGRAM} sets no text in monospace")
    for text, _, _ in mono:
        for name in NAME.findall(text):
            if not occurs(name, code):
                problems.append(f"{DIAGRAM} shows {name!r} ({text!r}), not a name in the code")

    panels = [element for element in root.iter() if element.get("data-code") is not None]
    first = [panel.get("data-code").split()[:1] for panel in panels]
    first = [names[0] for names in first if names]
    for called in mains:
        if called not in first:
            problems.append(f"{DIAGRAM} has no panel for {called}, which main calls")
    for panel in panels:
        named = panel.get("data-code").split()
        missing = [name for name in named if name not in functions]
        if not named or missing:
            problems.append(f"a panel's data-code names {missing or 'nothing'}, not a function")
            continue
        quoted = [text for text, _, holder in mono if holder is panel]
        for name in named:
            if not any(name in NAME.findall(text) for text in quoted):
                problems.append(f"the panel of {named[0]} names {name} but shows it nowhere")
        for text in quoted:
            if not any(occurs(text, collapsed(functions[name])) for name in named):
                problems.append(f"the panel of {named[0]} shows {text!r}, which stands in none "
                                f"of {', '.join(named)}")

    spans = columns(root)
    placed = {"stack": 0, "heap": 0}
    for text, element, _ in mono:
        if element.tag != SVG + "text" or element.get("x") is None:
            continue
        if DECLARATION.fullmatch(text):
            placed["stack"] += 1
            if not inside(element, spans, "stack", exact=False):
                problems.append(f"{DIAGRAM} shows the declaration {text!r} outside the stack")
        elif text.startswith("new "):
            placed["heap"] += 1
            if not inside(element, spans, "heap", exact=True):
                problems.append(f"{DIAGRAM} shows {text!r} outside the heap")
    for where, count in placed.items():
        if count == 0:
            problems.append(f"{DIAGRAM} places nothing in its {where} column")


def main():
    source = sys.argv[1]
    problems = []
    with open(os.path.join(source, "README.md"), encoding="utf-8") as file:
        check_reading_list(source, file.read(), problems)
    code, functions = "", {}
    for path in lesson_files(source):
        with open(os.path.join(source, path), encoding="utf-8") as file:
            text = without_comments(file.read())
        code += text + "\n"
        if path.endswith(".cpp") and not path.endswith("main.cpp"):
            functions.update(definitions(text))
    mains = []
    for folder in ("heapmax", "stackmax"):
        with open(os.path.join(source, folder, "main.cpp"), encoding="utf-8") as file:
            mains += re.findall(r"\b([A-Za-z_]\w*)\(\)", without_comments(file.read()))
    if not mains:
        problems.append("no program's main calls a function without arguments")
    check_diagram(source, code, functions, mains, problems)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"the lesson's documents against its code: {len(problems)} found wrong")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
