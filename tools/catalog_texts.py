"""The English of the catalogue's Chinese texts, written as a Qt Linguist file.

The catalogue itself stays Chinese whatever the interface language: the program translates a
text where it shows it (context "CatalogText"). The English is composed beside the Chinese from
the English forms of the same templates (fuse_settings.english()), so every table the generator
writes brings its own translations.

A setting text that speaks for several chips ("【ATmega48】... 【ATmega88】...") is shown with
the part for the chip at hand only, so each part is translated as well; the English keeps the
chip tags as they are, so that the part can be cut from either language.
"""

import re

CONTEXT = "CatalogText"

_CHINESE = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
_CHIP_TAG = re.compile(r"【([^】]*)】")


def is_chinese(text):
    return bool(_CHINESE.search(text or ""))


def chip_parts(text):
    """[(chip tag, part)] of a text that names its chips, [] for one that names none."""
    tags = list(_CHIP_TAG.finditer(text))
    return [(tag.group(1), text[tag.end():tags[i + 1].start() if i + 1 < len(tags) else None]
             .strip()) for i, tag in enumerate(tags)]


class CatalogTexts:
    """Each Chinese text of the catalogue with its English, in the order first written."""

    def __init__(self, english_setting_rows):
        self.english_setting_rows = english_setting_rows
        self.english = {}

    def add(self, chinese, english):
        if not is_chinese(chinese):
            return
        if is_chinese(english):
            raise ValueError("no English for %r: %r" % (chinese, english))
        known = self.english.setdefault(chinese, english)
        if known != english:
            raise ValueError("%r has two English texts: %r and %r" % (chinese, known, english))
        parts, english_parts = chip_parts(chinese), chip_parts(english)
        if [tag for tag, _ in parts] != [tag for tag, _ in english_parts]:
            raise ValueError("the English of %r names other chips: %r" % (chinese, english))
        for (_, part), (_, english_part) in zip(parts, english_parts):
            self.add(part, english_part)

    def add_rows(self, rows, english_rows):
        """The setting rows of one table, (byte, mask, value, text, warning), with the English
        instance's rows of the same table."""
        rows, english_rows = list(rows), list(english_rows)
        if [r[:3] for r in rows] != [r[:3] for r in english_rows]:
            raise ValueError("the English setting rows are not the Chinese ones")
        for row, english_row in zip(rows, english_rows):
            self.add(row[3], english_row[3])
            self.add(row[4], english_row[4])

    def ts_text(self):
        """The texts as lupdate and lconvert write a .ts file, every translation finished."""
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
                 '<TS version="2.1" language="en" sourcelanguage="zh_CN">', "<context>",
                 "    <name>%s</name>" % CONTEXT]
        for chinese, english in self.english.items():
            lines += ["    <message>", "        <source>%s</source>" % _protect(chinese),
                      "        <translation>%s</translation>" % _protect(english),
                      "    </message>"]
        lines += ["</context>", "</TS>"]
        return "\n".join(lines) + "\n"


def _protect(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))
