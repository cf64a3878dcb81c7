#!/usr/bin/env python3
"""Fails when a Chinese text of the program has no English translation.

For every folder of the program with Chinese texts: lupdate reads the folder's sources into a
copy of translations/avrpilot_en_<folder>.ts, and every text it finds must have a finished
translation there. A Chinese string literal that lupdate does not find (one not passed through
tr(), QCoreApplication::translate or QT_TRANSLATE_NOOP) must be listed in untranslated.txt beside
this script, with the reason it stays Chinese (stored in a file, compared with data, an object
name).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["about", "app", "catalog", "fuses", "image", "programmer", "run", "session",
           "settings", "shell"]
CJK = re.compile("[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
SOURCE_SUFFIXES = (".cpp", ".h")


def unescape(body):
    out, i = [], 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            n = body[i + 1]
            if n == "x":
                m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
            out.append(simple.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def is_digit_separator(text, i):
    """True for the ' inside a number such as 1'000; u'x' and L'x' are character literals."""
    token = re.search(r"[A-Za-z0-9_']*$", text[max(0, i - 64):i]).group(0)
    return token[:1].isdigit() and i + 1 < len(text) and text[i + 1].isalnum()


def string_literals(text):
    """(line, text) of every string literal, adjacent literals joined as the compiler joins them."""
    i, n, line = 0, len(text), 1
    pieces = []  # (line, value, start offset, end offset)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            close = ")" + m.group(1) + '"'
            j = text.find(close, i + len(m.group(0)))
            pieces.append((line, text[i + len(m.group(0)):j], i, j + len(close)))
            line += text.count("\n", i, j)
            i = j + len(close)
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            pieces.append((line, unescape(text[i + 1:j]), i, j + 1))
            i = j + 1
        elif c == "'" and not is_digit_separator(text, i):
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    literals = []  # [line, value, end]
    for ln, value, begin, end in pieces:
        if literals and text[literals[-1][2]:begin].strip() == "":
            literals[-1][1] += value
            literals[-1][2] = end
        else:
            literals.append([ln, value, end])
    return [(ln, value) for ln, value, _ in literals]


def chinese_literals(folder):
    found = []
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for line, value in string_literals(text):
                if CJK.search(value):
                    found.append((path, line, value))
    return found


def source_text(element):
    """The text of a <source>, with the control characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def ts_messages(path):
    result = []
    for message in ET.parse(path).getroot().iter("message"):
        source = source_text(message.find("source"))
        translation = message.find("translation")
        done = (translation is not None and translation.get("type") not in ("unfinished", "vanished",
                                                                             "obsolete")
                and (translation.text or "").strip() != "")
        result.append((source, done))
    return result


def read_allowed(path):
    allowed = set()
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            allowed.add(unescape(line))
    return allowed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--lupdate", required=True)
    args = parser.parse_args()
    os.chdir(args.source)
    allowed = read_allowed(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                        "untranslated.txt"))
    problems = []
    used_allowed = set()
    with tempfile.TemporaryDirectory() as tmp:
        for folder in FOLDERS:
            literals = chinese_literals(folder)
            ts = os.path.join("translations", f"avrpilot_en_{folder}.ts")
            extracted = set()
            if os.path.exists(ts):
                copy = os.path.join(tmp, os.path.basename(ts))
                shutil.copy(ts, copy)
                # -I .: the sources include their headers from the top folder; without it lupdate
                # cannot see a class's namespace, and tr()'s context would lack it.
                run = subprocess.run([args.lupdate, "-silent", "-I", ".", "-no-obsolete",
                                      "-locations", "none",
                                      "-source-language", "zh_CN", "-target-language", "en",
                                      folder, "-ts", copy], capture_output=True, text=True)
                if run.returncode != 0:
                    problems.append(f"{folder}: lupdate failed: {run.stderr.strip()}")
                    continue
                messages = ts_messages(copy)
                extracted = {source for source, _ in messages}
                for source, done in messages:
                    if not done:
                        problems.append(f"{folder}: no English for {source!r}")
            elif any(value not in allowed for _, _, value in literals):
                problems.append(f"{folder}: Chinese texts but no {ts}")
            for path, line, value in literals:
                if value in extracted:
                    continue
                if value in allowed:
                    used_allowed.add(value)
                    continue
                problems.append(f"{path}:{line}: Chinese text outside the translation: {value!r}")
    for value in sorted(allowed - used_allowed):
        problems.append(f"untranslated.txt lists a text no source holds any more: {value!r}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s)")
        return 1
    print("every Chinese text has its English translation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
