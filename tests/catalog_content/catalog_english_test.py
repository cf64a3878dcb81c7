#!/usr/bin/python3
"""Checks that every Chinese text the program shows from the catalogue has its English.

    catalog_english_test.py SOURCE_DIR CATALOG_DB AVRDUDE_CONF AVR_INCLUDE

The catalogue stays Chinese; translations/avrpilot_en_catalogtexts.ts (context "CatalogText")
gives the English the program shows in its place. The shown texts are read from the built
catalogue itself, not from the generator: the fuse tables' 显示文本 and 信息 (and, where a text
names its chips, the part the fuse window cuts out for one chip), the fuse table names and the
items of 目录信息.
"""

import os
import re
import sqlite3
import sys
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR, CATALOG_DB, AVRDUDE_CONF, AVR_INCLUDE = sys.argv[1:5]
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools"))
sys.dont_write_bytecode = True
import catalog_texts  # noqa: E402
import gen_catalog  # noqa: E402

TS_FILE = os.path.join(SOURCE_DIR, "translations", "avrpilot_en_catalogtexts.ts")
FUSE_COLUMNS = ["熔丝保密位", "操作位", "选中值", "显示文本", "信息"]
CHINESE = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
CHIP_TAG = re.compile(r"【([^】]*)】")

_ASCII_EDGE = r"(?<![A-Za-z0-9_.]){}(?![A-Za-z0-9_=])"
# What a translation must carry over unchanged: field settings (CKSEL=0010, LB2..1=11),
# figures with their units (8 MHz, 4.1 ms, 0.9–3.0 MHz, 16K CK), addresses, and bit, pin and
# chip names (RSTDISBL, XTAL1, ATmega162, LGT8F328P).
KEPT = [re.compile(_ASCII_EDGE.format(p)) for p in (
    r"[A-Za-z][A-Za-z0-9_]*(?:\.\.\d+)?=[0-9A-Fa-f]+",
    r"\d+(?:\.\d+)?(?:–\d+(?:\.\d+)?)?K? (?:MHz|kHz|Hz|ms|V|CK|pF)",
    r"0x[0-9A-Fa-f]+",
    r"[A-Z][A-Z0-9]+(?:\.\.\d+)?",
    r"AT(?:mega|tiny|90)[A-Za-z0-9]*",
)]


def kept_terms(text):
    return {m.group(0) for pattern in KEPT for m in pattern.finditer(text)}


def lost_terms(source, translation):
    """The names, settings and figures of source that translation does not carry."""
    return sorted(term for term in kept_terms(source)
                  if not re.search(_ASCII_EDGE.format(re.escape(term)), translation))


def translations():
    """{source: (translation, its type attribute)} of the CatalogText context."""
    found = {}
    for context in ET.parse(TS_FILE).getroot().iter("context"):
        if context.findtext("name") != "CatalogText":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            found[message.findtext("source")] = (translation.text or "",
                                                 translation.get("type", ""))
    return found


def shown_texts():
    """Every Chinese text the program shows from the built catalogue."""
    db = sqlite3.connect("file:%s?mode=ro" % CATALOG_DB, uri=True)
    texts = []
    for (name,) in db.execute("select name from sqlite_master where type='table' order by name"):
        quoted = '"%s"' % name.replace('"', '""')
        columns = [row[1] for row in db.execute("pragma table_info(%s)" % quoted)]
        if columns == FUSE_COLUMNS:
            texts.append(name)
            for shown, information in db.execute("select 显示文本, 信息 from %s" % quoted):
                for text in (shown, information):
                    texts.append(text)
                    texts += [part for _, part in catalog_texts.chip_parts(text)]
        elif "熔丝位表" in columns:
            texts += [t for (t,) in db.execute("select 熔丝位表 from %s" % quoted)]
    texts += [t for row in db.execute("select 项目, 内容 from 目录信息") for t in row]
    return [t for t in dict.fromkeys(texts) if t and CHINESE.search(t)]


class CatalogueEnglish(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.english = translations()
        cls.shown = shown_texts()

    def test_every_chinese_text_the_catalogue_shows_has_a_finished_english(self):
        self.assertGreater(len(self.shown), 0)
        missing = [t for t in self.shown if t not in self.english]
        unfinished = [t for t in self.shown if t in self.english and (
            self.english[t][1] or not self.english[t][0] or CHINESE.search(self.english[t][0]))]
        self.assertEqual(missing, [], "texts without English in %s" % TS_FILE)
        self.assertEqual(unfinished, [], "texts whose English is unfinished or still Chinese")

    def test_the_english_keeps_the_names_settings_and_figures_of_the_chinese(self):
        lost = {source: lost_terms(source, self.english[source][0])
                for source in self.shown if source in self.english}
        self.assertEqual({s: terms for s, terms in lost.items() if terms}, {})
        tags = [s for s in self.shown if s in self.english and
                CHIP_TAG.findall(s) != CHIP_TAG.findall(self.english[s][0])]
        self.assertEqual(tags, [], "the English names other chips than the Chinese")

    def test_a_translation_that_drops_a_setting_or_figure_is_caught(self):
        cases = [
            ("CKSEL=0010 SUT=10：内部 RC 振荡器 8 MHz", "internal RC oscillator 8 MHz",
             ["CKSEL=0010", "SUT=10"]),
            ("启动时间 6 CK + 4.1 ms", "start-up time 6 CK + 4 ms", ["4.1 ms"]),
            ("0.9–3.0 MHz（仅限陶瓷谐振器）", "0.9–3 MHz (ceramic resonator only)",
             ["0.9–3.0 MHz"]),
            ("编程 RSTDISBL 后要用 HVPP", "programmed, it takes high-voltage programming",
             ["HVPP", "RSTDISBL"]),
            ("起始地址 字 0xFE00 = 字节 0x1FC00", "start address word 0xFE00 = byte 0x1FC0",
             ["0x1FC00"]),
            ("【ATmega48】引导区", "boot section", ["ATmega48"]),
            ("系统时钟 8 MHz", "system clock 8 MHz", []),
        ]
        for source, translation, lost in cases:
            with self.subTest(source=source):
                self.assertEqual(lost_terms(source, translation), sorted(lost))

    def test_the_committed_translations_are_what_the_generator_writes_today(self):
        with open(AVRDUDE_CONF, encoding="utf-8", errors="replace") as file:
            conf = file.read()
        texts = catalog_texts.CatalogTexts(gen_catalog.load_english_setting_rows())
        gen_catalog.write_catalog(conf, AVR_INCLUDE, gen_catalog.load_setting_rows(), "", "",
                                  texts)
        with open(TS_FILE, encoding="utf-8") as file:
            committed = file.read()
        self.assertTrue(committed == texts.ts_text(),
                        "%s is stale: run /usr/bin/python3 tools/gen_catalog.py" % TS_FILE)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
