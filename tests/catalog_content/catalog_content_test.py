#!/usr/bin/python3
"""Checks the bundled catalogue against the machine's own sources of truth.

    catalog_content_test.py SOURCE_DIR CATALOG_DB AVRDUDE AVRDUDE_CONF AVR_GCC AVR_INCLUDE TESTCASE

avrdude answers for itself (its part listing and its reaction to each id), and avr-gcc's own
preprocessor reads the avr-libc headers, so these checks do not lean on the generator's
parsers. The tools are the ones the configure step found; one that is gone fails the run.
"""

import concurrent.futures
import os
import re
import sqlite3
import subprocess
import sys
import unittest

SOURCE_DIR, CATALOG_DB, AVRDUDE, AVRDUDE_CONF, AVR_GCC, AVR_INCLUDE = sys.argv[1:7]
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools"))
sys.dont_write_bytecode = True
import fuse_overrides  # noqa: E402
import gen_catalog  # noqa: E402

# A port that never exists, so that no run ever reaches real hardware or waits for it.
ABSENT_SERIAL = "/dev/avrpilot-no-such-port"
ABSENT_USB = "usb:avrpilot-no-such-serial"
CHIP_TABLE_KINDS = "select 芯片种类 from 芯片种类 order by rowid"


def catalogue():
    db = sqlite3.connect("file:%s?mode=ro" % CATALOG_DB, uri=True)
    db.row_factory = sqlite3.Row
    return db


def chip_rows(db):
    rows = []
    for (kind,) in db.execute(CHIP_TABLE_KINDS).fetchall():
        quoted = gen_catalog.quote_identifier(kind)
        rows += [dict(r, kind=kind) for r in db.execute("select * from %s order by rowid" % quoted)]
    return rows


def table_names(db):
    return {name for (name,) in db.execute("select name from sqlite_master where type='table'")}


def avrdude(*args):
    """avrdude's command line with the part descriptions configure found."""
    return [AVRDUDE, "-C", AVRDUDE_CONF, *args]


def run(args, timeout=60):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout,
                          stdin=subprocess.DEVNULL)
    return done.stdout.decode("utf-8", "replace")


def run_all(commands):
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        return list(pool.map(run, commands))


def avrdude_programmer(ident):
    """avrdude's own view of one programmer id: {field: value}; empty when it has no such id."""
    fields = {}
    for line in run(avrdude("-c", ident + "/St")).splitlines():
        cols = line.split("\t")
        if cols[0] == ".prog" and len(cols) == 4 and cols[1] == ident:
            fields[cols[2]] = cols[3].strip('"')
    return fields


def programmer_rows(db):
    return db.execute("select 编程器型号, 端口选择, 速度参数 from 编程器型号 order by rowid").fetchall()


def speeds_of(db, port_type):
    return [s for (s,) in db.execute("select 端口速度 from %s order by rowid"
                                     % gen_catalog.quote_identifier(port_type + "端口速度"))]


def frequency_hz(speed):
    """A speed text of the -B lists in Hz: a number with its Hz, kHz or MHz suffix."""
    m = re.fullmatch(r"(\d+(?:\.\d+)?)(k|M)?Hz", speed)
    return float(m.group(1)) * {None: 1, "k": 1e3, "M": 1e6}[m.group(2)] if m else None


def avrdude_parts():
    """avrdude's own view of every part: desc -> {id, signature, prog_modes, memory sizes}."""
    parts = {}
    for line in run(avrdude("-p", "*/St")).splitlines():
        cols = line.split("\t")
        if cols[0] == ".pt" and len(cols) == 4:
            parts.setdefault(cols[1], {"memories": {}})[cols[2]] = cols[3]
        elif cols[0] == ".ptmm" and len(cols) == 5 and cols[3] == "size":
            parts.setdefault(cols[1], {"memories": {}})["memories"][cols[2]] = int(cols[4], 0)
    return parts


class CommittedCatalogue(unittest.TestCase):
    def test_the_committed_sql_is_what_the_generator_writes_today(self):
        committed = open(os.path.join(SOURCE_DIR, "data", "catalog.sql"), encoding="utf-8").read()
        conf = open(AVRDUDE_CONF, encoding="utf-8", errors="replace").read()
        # The day it was generated is the committed file's own; everything else is today's.
        generated = re.search(r"VALUES \('%s', '([0-9-]+)'\);" % gen_catalog.FACT_GENERATED,
                              committed)
        self.assertTrue(generated, "data/catalog.sql records no generation date")
        fresh = gen_catalog.write_catalog(conf, AVR_INCLUDE, gen_catalog.load_setting_rows(),
                                          generated.group(1),
                                          gen_catalog.conf_version(AVRDUDE_CONF))
        self.assertTrue(committed == fresh,
                        "data/catalog.sql is stale: run /usr/bin/python3 tools/gen_catalog.py")
        committed = open(os.path.join(SOURCE_DIR, "data", "catalog-windows.sql"),
                         encoding="utf-8").read()
        self.assertTrue(committed == gen_catalog.write_windows_ports(conf),
                        "data/catalog-windows.sql is stale: run /usr/bin/python3 "
                        "tools/gen_catalog.py")


    def test_the_catalogue_names_its_day_and_the_avrdude_conf_it_came_from(self):
        facts = dict(catalogue().execute("select 项目, 内容 from 目录信息 order by rowid"))
        self.assertRegex(facts[gen_catalog.FACT_GENERATED], r"^20[0-9]{2}-[01][0-9]-[0-3][0-9]$")
        # avrdude's usage ends with "avrdude version 7.1, URL: ...".
        version = re.search(r"avrdude version (\S+),", run([AVRDUDE, "-?"])).group(1)
        self.assertTrue(facts[gen_catalog.FACT_CONF_VERSION].startswith("avrdude %s" % version),
                        facts[gen_catalog.FACT_CONF_VERSION])


class WindowsCatalogue(unittest.TestCase):
    def test_the_windows_build_lists_com_ports_and_keeps_everything_else(self):
        def build(*names):
            db = sqlite3.connect(":memory:")
            for name in names:
                db.executescript(open(os.path.join(SOURCE_DIR, "data", name),
                                      encoding="utf-8").read())
            return db

        def contents(db):
            return {t: db.execute("select * from %s order by rowid"
                                  % gen_catalog.quote_identifier(t)).fetchall()
                    for t in sorted(table_names(db))}

        linux = contents(build("catalog.sql"))
        windows = contents(build("catalog.sql", "catalog-windows.sql"))
        self.assertEqual(windows["serial端口"], [("COM%d" % n,) for n in range(1, 21)])
        self.assertEqual(windows["usb端口"], [("usb",)])
        self.assertEqual(set(windows), set(linux))
        changed = {t for t in linux if linux[t] != windows[t]}
        self.assertTrue(changed and all(t.endswith("端口") for t in changed), changed)
        for table in (t for t in windows if t.endswith("端口")):
            self.assertFalse([p for (p,) in windows[table] if p.startswith("/dev/")], table)


class ChipsMatchAvrdude(unittest.TestCase):
    def test_every_chip_has_avrdudes_signature_sizes_and_part_id(self):
        parts = avrdude_parts()
        for row in chip_rows(catalogue()):
            with self.subTest(chip=row["芯片型号"]):
                part = parts.get(row["芯片型号"])
                self.assertIsNotNone(part, "avrdude has no part of that name")
                self.assertEqual(row["代号"], part["id"].strip('"'))
                signature = "0x" + "".join("%02X" % int(b, 16) for b in part["signature"].split())
                self.assertEqual(row["芯片ID"], signature)
                self.assertEqual(row["FALSH空间"], part["memories"]["flash"])
                self.assertEqual(row["EPPROM空间"], part["memories"].get("eeprom", 0))

    def test_every_isp_or_tpi_part_with_signature_and_flash_is_in_the_catalogue(self):
        listed = {row["代号"] for row in chip_rows(catalogue())}
        for desc, part in avrdude_parts().items():
            ident = part["id"].strip('"')
            modes = set(re.findall(r"PM_\w+", part.get("prog_modes", "")))
            signature = part.get("signature", "").split()
            if (ident.startswith(".") or not modes & {"PM_ISP", "PM_TPI"} or len(signature) != 3
                    or not part["memories"].get("flash")):
                continue
            with self.subTest(part=desc):
                self.assertTrue(ident in listed, "%s (%s) is missing" % (desc, ident))

    def test_avrdude_accepts_every_part_code(self):
        codes = sorted({row["代号"] for row in chip_rows(catalogue())})
        # avrdude 7.1 opens the programmer before it looks at -p, so the part itself is asked
        # for as well: "-p ID/S" prints the part definition avrdude resolves the id to.
        runs = run_all([avrdude("-p", code, "-c", "stk500v2", "-P", ABSENT_SERIAL)
                        for code in codes] + [avrdude("-p", code + "/S") for code in codes])
        for code, opened, shown in zip(codes, runs, runs[len(codes):]):
            with self.subTest(code=code):
                self.assertRegex(opened, "cannot open port|unable to open")
                self.assertNotRegex(opened, "(?i)not found|valid parts are")
                self.assertRegex(shown, r'\n\s*id\s*=\s*"%s";' % re.escape(code))

    def test_every_labelled_fuse_byte_is_a_memory_avrdude_writes_under_the_windows_name(self):
        # avrdude skips "-U lfuse:w:..." on a part without lfuse and still exits with 0.
        parts = avrdude_parts()
        db = catalogue()
        for row in chip_rows(db):
            labelled = {b for (b,) in db.execute(
                "select distinct 操作位 from %s where 熔丝保密位 = 'FUSE'"
                % gen_catalog.quote_identifier(row["熔丝位表"]))}
            memories = parts[row["芯片型号"]]["memories"]
            for byte in labelled - {"LOCK"}:
                with self.subTest(chip=row["芯片型号"], byte=byte):
                    self.assertIn(gen_catalog.WRITTEN_MEMORY[byte], memories)

    def test_every_chip_with_a_boot_section_gives_its_bootsz_sizes_and_addresses(self):
        parts = avrdude_parts()
        db = catalogue()
        checked = 0
        for row in chip_rows(db):
            part = parts[row["芯片型号"]]
            if int(part.get("n_boot_sections", "0") or 0) == 0:
                continue
            checked += 1
            texts = [t for (t,) in db.execute(
                "select 显示文本 from %s where 熔丝保密位 = 'HIGH' and 显示文本 like 'BOOTSZ%%'"
                % gen_catalog.quote_identifier(row["熔丝位表"]))]
            texts += [t for (t,) in db.execute(
                "select 显示文本 from %s where 熔丝保密位 = 'EXT' and 显示文本 like 'BOOTSZ%%'"
                % gen_catalog.quote_identifier(row["熔丝位表"]))]
            labelled = db.execute("select count(*) from %s where 熔丝保密位 = 'FUSE' and 操作位 <> 'LOCK'"
                                  % gen_catalog.quote_identifier(row["熔丝位表"])).fetchone()[0]
            if not labelled:
                continue  # no fuse byte the window writes: nothing to describe
            with self.subTest(chip=row["芯片型号"]):
                self.assertEqual(len(texts), int(part["n_boot_sections"]))
                smallest = int(part["boot_section_size"])
                flash = part["memories"]["flash"]
                for text in texts:
                    code = int(re.match(r"BOOTSZ\d\.\.0=([01]+)", text).group(1), 2)
                    size = smallest << (len(texts) - 1 - code)
                    self.assertIn("引导区 %d 字（%d 字节），起始地址 字 0x%X = 字节 0x%X"
                                  % (size // 2, size, (flash - size) // 2, flash - size), text)
        self.assertGreater(checked, 50)

    def test_the_reset_pin_warning_names_a_high_voltage_mode_the_chip_has(self):
        parts = avrdude_parts()
        db = catalogue()
        for row in chip_rows(db):
            warnings = [w for (w,) in db.execute(
                "select 信息 from %s where 显示文本 like 'RSTDISBL=0%%'"
                % gen_catalog.quote_identifier(row["熔丝位表"]))]
            modes = set(re.findall(r"PM_\w+", parts[row["芯片型号"]].get("prog_modes", "")))
            for warning in warnings:
                for mode in re.findall(r"（(HVPP|HVSP)）", warning):
                    with self.subTest(chip=row["芯片型号"], mode=mode):
                        self.assertIn("PM_" + mode, modes)

    def test_the_lock_bits_of_every_table_are_the_bits_avrdudes_lock_write_takes(self):
        # avrdude 7.1 sends the lock byte's bits where its lock memory's write instruction has
        # an "i"; a bit the table names elsewhere would never reach the chip. The old parts
        # take LB1 and LB2 at bits 1 and 2.
        writes = {}
        for line in run(avrdude("-p", "*/At")).splitlines():
            cols = line.split("\t")
            if cols[0] == ".ptmmop" and len(cols) == 5 and cols[2:4] == ["lock", "write"]:
                writes[cols[1]] = cols[4]
        db = catalogue()
        checked = {}
        for row in chip_rows(db):
            op = writes.get(row["芯片型号"], "NULL")
            named = {int(n): name for n, name in db.execute(
                "select 选中值, 显示文本 from %s where 熔丝保密位 = 'FUSE' and 操作位 = 'LOCK'"
                % gen_catalog.quote_identifier(row["熔丝位表"]))}
            if op == "NULL" or not named:
                continue  # TPI and bootloader parts write the lock byte as it stands
            taken = {7 - i for byte in op.replace(".", "").split("--") for i, c in enumerate(byte)
                     if c == "i"}
            checked[row["芯片型号"]] = named
            with self.subTest(chip=row["芯片型号"], write=op):
                self.assertLessEqual(set(named), taken)
        cases = (("AT90S1200", "1111.1ii1"), ("AT90S2313", "111x.xiix"), ("AT90S2343", "1111.1ii1"),
                 ("AT90S4414", "1111.1ii1"), ("AT90S4433", "1111.1ii1"), ("AT90S4434", "1111.1ii1"),
                 ("AT90S8515", "1111.1ii1"), ("AT90S8535", "1111.1ii1"), ("ATtiny12", "1111.1ii1"),
                 ("ATtiny15", "1111.1ii1"), ("ATmega103", "1111.1ii1"))
        for chip, second_byte in cases:
            with self.subTest(chip=chip):
                self.assertEqual(writes[chip].split("--")[1], second_byte)
                self.assertEqual(checked[chip], {1: "LB1", 2: "LB2"})
        self.assertGreater(len(checked), 150)

    def test_each_chip_and_programmer_names_the_interfaces_avrdude_gives_it(self):
        # The selection warns of a TPI chip with a programmer that cannot do TPI.
        parts = avrdude_parts()
        for row in chip_rows(catalogue()):
            modes = set(re.findall(r"PM_(\w+)", parts[row["芯片型号"]].get("prog_modes", "")))
            with self.subTest(chip=row["芯片型号"]):
                self.assertEqual(row["编程接口"].split(), [m for m in ("ISP", "TPI") if m in modes])
        tpi = {"ATtiny4", "ATtiny5", "ATtiny9", "ATtiny10", "ATtiny20", "ATtiny40", "ATtiny102",
               "ATtiny104"}
        self.assertEqual({r["芯片型号"] for r in chip_rows(catalogue()) if r["编程接口"] == "TPI"}, tpi)
        for name, interfaces in catalogue().execute("select 编程器型号, 编程接口 from 编程器型号"):
            with self.subTest(programmer=name):
                for line in run(avrdude("-c", name + "/At")).splitlines():
                    cols = line.split("\t")
                    if cols[0] == ".prog" and cols[2] == "prog_modes":
                        modes = set(re.findall(r"PM_(\w+)", cols[3]))
                self.assertEqual(interfaces.split(), [m for m in ("ISP", "TPI", "SPM") if m in modes])

    def test_avrdude_accepts_every_programmer_id(self):
        programmers = catalogue().execute("select 编程器型号, 端口选择 from 编程器型号").fetchall()
        runs = run_all([avrdude("-p", "m8", "-c", name, "-P",
                                ABSENT_USB if port_type == "usb" else ABSENT_SERIAL)
                        for name, port_type in programmers])
        for (name, _), output in zip(programmers, runs):
            with self.subTest(programmer=name):
                self.assertRegex(output, "cannot find|unable to open|can't open device")
                self.assertNotRegex(output, "(?i)not found|valid programmers are")


    def test_each_programmer_names_the_speed_option_its_avrdude_connection_takes(self):
        # USB programmers set the ISP clock (-B), serial ones the baud rate (-b); the serial
        # bit-banger sets neither.
        db = catalogue()
        for name, port_type, option in programmer_rows(db):
            with self.subTest(programmer=name):
                facts = avrdude_programmer(name)
                self.assertEqual(facts.get("id"), name, "avrdude.conf has no such programmer id")
                connection, kind = facts.get("connection_type"), facts.get("type")
                expected = ("-B" if connection == "usb" else
                            "-b" if connection == "serial" and kind != "serbb" else "")
                self.assertEqual(option, expected, "%s %s" % (connection, kind))
                speeds = speeds_of(db, port_type)
                if option == "-B":
                    self.assertTrue(all(frequency_hz(s) for s in speeds), speeds)
                if option == "-b":
                    self.assertTrue(all(s.isdigit() for s in speeds), speeds)

    def test_avrdude_takes_every_speed_of_every_programmer_as_the_value_it_shows(self):
        db = catalogue()
        cases = [(name, option, speed) for name, port_type, option in programmer_rows(db)
                 if option for speed in speeds_of(db, port_type)]
        self.assertGreater(len(cases), 50)
        runs = run_all([avrdude("-p", "m8", "-c", name, "-P",
                                ABSENT_USB if option == "-B" else ABSENT_SERIAL, option, speed,
                                "-v")
                        for name, option, speed in cases])
        for (name, option, speed), output in zip(cases, runs):
            with self.subTest(programmer=name, speed=speed):
                # avrdude's own words for a speed it cannot read.
                self.assertNotRegex(output, "Usage:|invalid bit clock|invalid baud rate")
                if option == "-B":
                    # avrdude shows the period in microseconds to one decimal.
                    period = re.search(r"Setting bit clk period\s*:\s*([\d.]+)", output)
                    self.assertIsNotNone(period, output)
                    self.assertAlmostEqual(float(period.group(1)), 1e6 / frequency_hz(speed),
                                           delta=0.051)
                else:
                    self.assertRegex(output, r"Overriding Baud Rate\s*:\s*%s\n" % speed)
                self.assertRegex(output, "cannot find|unable to open|can't open device")


def mcu_macros(model):
    """The macros avr-gcc's own preprocessor defines for the chip with <avr/io.h>, or None."""
    mcu = model.lower()
    try:
        out = subprocess.run([AVR_GCC, "-mmcu=" + mcu, "-E", "-dM", "-include", "avr/io.h",
                              "-x", "c", os.devnull], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, timeout=60)
    except subprocess.TimeoutExpired:
        return None
    if out.returncode != 0:
        return None
    macros = {}
    for line in out.stdout.decode("latin-1").splitlines():
        m = re.match(r"#define (\w+) ?(.*)", line)
        if m:
            macros[m.group(1)] = m.group(2)
    return macros


def fuse_bits_of(macros):
    bits = {}
    for name, value in macros.items():
        m = re.fullmatch(r"(?:\(unsignedchar\))?~_BV\((\d)\)", value.replace(" ", ""))
        if name.startswith("FUSE_") and m:
            bits[name[len("FUSE_"):]] = int(m.group(1))
    return bits


def default_of(macros, name):
    if name not in macros:
        return None
    expr = macros[name]
    for _ in range(5):
        expr = re.sub(r"\bFUSE_\w+\b", lambda m: "(%s)" % macros.get(m.group(0), "0xFF"), expr)
    expr = expr.replace("(unsigned char)", "")
    expr = re.sub(r"_BV\((\d)\)", r"(1<<\1)", expr)
    return "%02X" % (gen_catalog._evaluate(expr) & 0xFF)


class FuseTablesMatchHeaders(unittest.TestCase):
    """Named bits and factory bytes as the header gives them, for the fuse bytes avrdude writes
    as lfuse: parts whose one fuse byte avrdude calls "fuse" keep only their lock bits."""

    @classmethod
    def setUpClass(cls):
        db = catalogue()
        cls.rows = chip_rows(db)
        parts = avrdude_parts()
        cls.single_fuse = {r["芯片型号"] for r in cls.rows
                           if "lfuse" not in parts[r["芯片型号"]]["memories"]}
        cls.fuse_rows = {}
        for row in cls.rows:
            table = row["熔丝位表"]
            if table and table not in cls.fuse_rows:
                cls.fuse_rows[table] = db.execute(
                    "select 操作位, 选中值, 显示文本 from %s where 熔丝保密位 = 'FUSE' order by rowid"
                    % gen_catalog.quote_identifier(table)).fetchall()
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            cls.macros = dict(zip([r["芯片型号"] for r in cls.rows],
                                  pool.map(mcu_macros, [r["芯片型号"] for r in cls.rows])))

    def test_every_fuse_table_names_exactly_the_bits_and_lock_bits_of_each_chips_header(self):
        checked = 0
        for row in self.rows:
            # a chip no header describes has its sibling's bits and the reviewed additions
            sibling = fuse_overrides.sibling_layout(row["芯片型号"])
            macros = self.macros[sibling[0] if sibling else row["芯片型号"]]
            if macros is None:
                continue
            checked += 1
            with self.subTest(chip=row["芯片型号"], table=row["熔丝位表"]):
                named = {(r["显示文本"], int(r["选中值"])) for r in self.fuse_rows[row["熔丝位表"]]
                         if r["操作位"] != "LOCK"}
                expected = set() if row["芯片型号"] in self.single_fuse else fuse_bits_of(macros)
                if sibling:
                    expected.update({name: n for bits in sibling[1].values() for n, name in bits.items()})
                self.assertEqual(named, set(dict(expected).items()))
                reviewed = fuse_overrides.bit_layouts(row["芯片型号"]).get("LOCK")
                locks = {(r["显示文本"], int(r["选中值"])) for r in self.fuse_rows[row["熔丝位表"]]
                         if r["操作位"] == "LOCK"}
                expected = set()
                for exist, pair in (("__LOCK_BITS_EXIST", [("LB1", 0), ("LB2", 1)]),
                                    ("__BOOT_LOCK_BITS_0_EXIST", [("BLB01", 2), ("BLB02", 3)]),
                                    ("__BOOT_LOCK_BITS_1_EXIST", [("BLB11", 4), ("BLB12", 5)])):
                    if exist in macros:
                        expected.update(pair)
                if reviewed is not None:
                    expected = {(name, n) for n, name in reviewed.items()}
                self.assertEqual(locks, expected)
        self.assertGreater(checked, 100, "avr-gcc knew too few of the chips to check anything")

    def test_every_factory_byte_is_the_headers_default_unless_a_reviewed_value_replaces_it(self):
        for row in self.rows:
            macros = self.macros[row["芯片型号"]]
            if macros is None:
                continue
            reviewed = fuse_overrides.factory_bytes(row["芯片型号"])
            for field, macro, byte in (("默认低熔丝位", "LFUSE_DEFAULT", "LOW"),
                                       ("默认高熔丝位", "HFUSE_DEFAULT", "HIGH"),
                                       ("默认扩展熔丝位", "EFUSE_DEFAULT", "EXT"),
                                       ("默认低熔丝位", "FUSE_DEFAULT", "LOW")):
                expected = default_of(macros, macro)
                if expected is not None and byte in reviewed:
                    expected = "%02X" % reviewed[byte]
                if row["芯片型号"] in self.single_fuse:
                    expected = ""
                if expected is not None:
                    with self.subTest(chip=row["芯片型号"], field=field):
                        self.assertEqual(row[field], expected)
            sibling = fuse_overrides.sibling_layout(row["芯片型号"])
            locks = self.macros[sibling[0]] if sibling else macros
            with self.subTest(chip=row["芯片型号"], field="默认保密位"):
                self.assertEqual(row["默认保密位"],
                                 "FF" if locks and "__LOCK_BITS_EXIST" in locks else "")

    def test_every_reviewed_value_names_its_source_and_still_replaces_what_the_header_says(self):
        # A row whose header value no longer matches has been fixed in avr-libc (or moved):
        # review it again instead of letting it hide the header.
        models = {r["芯片型号"] for r in self.rows}
        for chip, byte, value, header, source in fuse_overrides.FACTORY_BYTES:
            with self.subTest(chip=chip, byte=byte):
                self.assertIn(chip, models)
                self.assertRegex(source, r"datasheet.*[Tt]able|datasheet.*\d+\.\d+ ")
                self.assertNotEqual(value, header)
                macros = self.macros.get(chip)
                macro = {"LOW": "LFUSE_DEFAULT", "HIGH": "HFUSE_DEFAULT", "EXT": "EFUSE_DEFAULT"}[byte]
                if header is None:
                    # avr-libc still has no header for the chip
                    self.assertTrue(macros is None or default_of(macros, macro) is None)
                else:
                    self.assertIsNotNone(macros, "avr-gcc does not know the chip")
                    self.assertEqual(default_of(macros, macro), "%02X" % header)
        for chip, byte, bits, replaced, source in fuse_overrides.BIT_LAYOUTS:
            with self.subTest(chip=chip, byte=byte):
                self.assertRegex(source, r"datasheet.*[Tt]able")
                macros = self.macros.get(chip)
                self.assertIsNotNone(macros)
                header_locks = {name for exist, names in (
                    ("__LOCK_BITS_EXIST", ("LB1", "LB2")),
                    ("__BOOT_LOCK_BITS_0_EXIST", ("BLB01", "BLB02")),
                    ("__BOOT_LOCK_BITS_1_EXIST", ("BLB11", "BLB12"))) if exist in macros
                    for name in names}
                self.assertEqual(header_locks, set(replaced.values()))
                self.assertNotEqual(bits, replaced)
        for chip, byte, value, why in fuse_overrides.KEPT_HEADER_BYTES:
            with self.subTest(chip=chip, byte=byte, kept=True):
                macro = {"LOW": "LFUSE_DEFAULT", "HIGH": "HFUSE_DEFAULT", "EXT": "EFUSE_DEFAULT"}[byte]
                self.assertEqual(default_of(self.macros[chip], macro), "%02X" % value)
                self.assertTrue(why)
        for chip, sibling, added, source in fuse_overrides.SIBLING_LAYOUTS:
            with self.subTest(chip=chip):
                self.assertRegex(source, r"datasheet")
                macros = self.macros.get(chip)
                self.assertTrue(macros is None or not fuse_bits_of(macros),
                                "avr-libc now names the chip's fuse bits")

    def test_each_bit_sits_in_the_byte_the_datasheet_gives(self):
        # Checked by hand against the datasheets: the byte of a bit is not in the macros.
        cases = {
            "ATmega8": {"LOW": "CKSEL0 CKSEL1 CKSEL2 CKSEL3 SUT0 SUT1 BODEN BODLEVEL",
                        "HIGH": "BOOTRST BOOTSZ0 BOOTSZ1 EESAVE CKOPT SPIEN WDTON RSTDISBL",
                        "EXT": "", "LOCK": "LB1 LB2 BLB01 BLB02 BLB11 BLB12"},
            "ATmega328P": {"LOW": "CKSEL0 CKSEL1 CKSEL2 CKSEL3 SUT0 SUT1 CKOUT CKDIV8",
                           "HIGH": "BOOTRST BOOTSZ0 BOOTSZ1 EESAVE WDTON SPIEN DWEN RSTDISBL",
                           "EXT": "BODLEVEL0 BODLEVEL1 BODLEVEL2",
                           "LOCK": "LB1 LB2 BLB01 BLB02 BLB11 BLB12"},
            "ATmega2560": {"LOW": "CKSEL0 CKSEL1 CKSEL2 CKSEL3 SUT0 SUT1 CKOUT CKDIV8",
                           "HIGH": "BOOTRST BOOTSZ0 BOOTSZ1 EESAVE WDTON SPIEN JTAGEN OCDEN",
                           "EXT": "BODLEVEL0 BODLEVEL1 BODLEVEL2",
                           "LOCK": "LB1 LB2 BLB01 BLB02 BLB11 BLB12"},
            "ATtiny13": {"LOW": "CKSEL0 CKSEL1 SUT0 SUT1 CKDIV8 WDTON EESAVE SPIEN",
                         "HIGH": "RSTDISBL BODLEVEL0 BODLEVEL1 DWEN SPMEN", "EXT": "",
                         "LOCK": "LB1 LB2"},
            "ATtiny85": {"LOW": "CKSEL0 CKSEL1 CKSEL2 CKSEL3 SUT0 SUT1 CKOUT CKDIV8",
                         "HIGH": "BODLEVEL0 BODLEVEL1 BODLEVEL2 EESAVE WDTON SPIEN DWEN RSTDISBL",
                         "EXT": "SELFPRGEN", "LOCK": "LB1 LB2"},
        }
        tables = {r["芯片型号"]: r["熔丝位表"] for r in self.rows}
        for model, bytes_ in cases.items():
            rows = self.fuse_rows[tables[model]]
            for byte, names in bytes_.items():
                with self.subTest(chip=model, byte=byte):
                    got = [r["显示文本"] for r in rows if r["操作位"] == byte]
                    self.assertEqual(got, names.split())
                    self.assertEqual([int(r["选中值"]) for r in rows if r["操作位"] == byte],
                                     list(range(len(got))))


class CatalogueContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.db = catalogue()
        cls.rows = chip_rows(cls.db)
        cls.by_model = {r["芯片型号"]: r for r in cls.rows}

    def test_every_chip_names_a_fuse_table_of_the_catalogue(self):
        tables = table_names(self.db)
        for row in self.rows:
            with self.subTest(chip=row["芯片型号"]):
                self.assertIn(row["熔丝位表"], tables)

    def test_every_fuse_text_speaks_only_of_its_own_chips(self):
        # A table shared by chips whose values mean different things would have to describe
        # each group under its chip names; tables are split so that no text needs to.
        for table in sorted({row["熔丝位表"] for row in self.rows}):
            texts = [t for (t,) in self.db.execute(
                f'SELECT "显示文本" FROM "{table}" WHERE "熔丝保密位" <> \'FUSE\'')]
            with self.subTest(table=table):
                self.assertFalse([t for t in texts if "【" in t])

    def test_the_atmega8_keeps_the_default_fuse_table(self):
        self.assertEqual(self.by_model["ATmega8"]["熔丝位表"], "ATMEGA8熔丝位")

    def test_lgt8f_chips_label_no_bit_and_say_how_they_are_programmed(self):
        # avrdude.conf makes them children of the ATmega88/168/328, but they have neither
        # those fuses nor ISP: the table must not offer the parent's bits.
        models = [m for m in self.by_model if m.startswith("LGT8F")]
        self.assertEqual(sorted(models), ["LGT8F168P", "LGT8F328P", "LGT8F88P"])
        for model in models:
            with self.subTest(chip=model):
                table = gen_catalog.quote_identifier(self.by_model[model]["熔丝位表"])
                classes = [c for (c,) in self.db.execute("select 熔丝保密位 from %s" % table)]
                self.assertEqual(classes, ["NOTE"])
                (note,), = self.db.execute("select 信息 from %s" % table).fetchall()
                self.assertIn("引导程序", note)
                self.assertIn("arduino", note)

    def test_well_known_chips_carry_their_factory_bytes(self):
        cases = [("ATmega8", "E1", "D9", "", "FF"), ("ATmega328P", "62", "D9", "FF", "FF"),
                 ("ATtiny85", "62", "DF", "FF", "FF"), ("ATtiny13", "6A", "FF", "", "FF"),
                 ("ATmega2560", "62", "99", "FF", "FF"),
                 # where the datasheets and avr-libc disagree, the datasheets' values
                 ("ATmega644", "62", "99", "FF", "FF"), ("ATmega644A", "62", "99", "FF", "FF"),
                 ("ATmega644P", "62", "99", "FF", "FF"), ("ATmega644PA", "62", "99", "FF", "FF"),
                 ("ATmega164A", "62", "99", "FF", "FF"), ("ATmega164P", "62", "99", "FF", "FF"),
                 ("ATmega324PA", "62", "99", "FF", "FF"), ("ATmega1284P", "62", "99", "FF", "FF"),
                 ("ATmega16A", "E1", "99", "", "FF"), ("ATtiny2313A", "64", "DF", "FF", "FF"),
                 ("ATtiny4313", "64", "DF", "FF", "FF"), ("ATmega32U4", "5E", "99", "F3", "FF"),
                 ("ATmega16U4", "5E", "99", "F3", "FF"), ("ATmega8U2", "5E", "D9", "F4", "FF"),
                 ("ATmega16U2", "5E", "D9", "F4", "FF"), ("ATmega32U2", "5E", "D9", "F4", "FF"),
                 ("ATmega32M1", "62", "D9", "FF", "FF"), ("ATmega64M1", "62", "D9", "FF", "FF"),
                 ("AT90USB646", "5E", "9B", "F3", "FF"), ("AT90USB647", "5E", "9B", "F3", "FF"),
                 ("AT90USB1286", "5E", "99", "F3", "FF"), ("AT90USB1287", "5E", "99", "F3", "FF"),
                 ("ATtiny48", "6E", "DF", "FF", "FF"), ("ATtiny88", "6E", "DF", "FF", "FF"),
                 ("ATmega8535", "E1", "D9", "", "FF"), ("ATmega128RFA1", "62", "99", "FF", "FF"),
                 ("ATmega163", "D2", "FF", "", "FF"), ("ATtiny1634R", "62", "DF", "FF", "FF"),
                 ("ATtiny828R", "6E", "DF", "FF", "FF"),
                 ("ATmega328PB", "62", "D9", "F7", "FF"), ("ATmega324PB", "62", "99", "F7", "FF")]
        for model, low, high, ext, lock in cases:
            row = self.by_model[model]
            with self.subTest(chip=model):
                self.assertEqual((row["默认低熔丝位"], row["默认高熔丝位"], row["默认扩展熔丝位"],
                                  row["默认保密位"]), (low, high, ext, lock))

    def fuse_table(self, model, byte=None):
        table = gen_catalog.quote_identifier(self.by_model[model]["熔丝位表"])
        rows = self.db.execute(
            "select 熔丝保密位, 操作位, 选中值, 显示文本, 信息 from %s where 熔丝保密位 <> 'FUSE'"
            % table).fetchall()
        return [r for r in rows if byte is None or r[0] == byte]

    def test_every_clock_setting_below_1_mhz_warns_with_the_isp_clock_it_needs(self):
        # The fuse window reads the limit from the warning to name the entry of the selected
        # programmer's speed list that reaches it.
        checked = 0
        for table in sorted({row["熔丝位表"] for row in self.rows}):
            rows = self.db.execute("select 显示文本, 信息 from %s where 熔丝保密位 = 'LOW'"
                                   % gen_catalog.quote_identifier(table)).fetchall()
            for text, warning in rows:
                # the lowest figure of "系统时钟 16 kHz", "50–112.5 kHz", "900 kHz–3 MHz", "0.9 MHz 以下"
                figure = re.search(r"系统时钟 ([\d.]+)(?:–[\d.]+)? (Hz|kHz|MHz)", text)
                if not figure:
                    continue
                hz = float(figure.group(1)) * {"Hz": 1, "kHz": 1e3, "MHz": 1e6}[figure.group(2)]
                if hz >= 1e6:
                    continue
                checked += 1
                with self.subTest(table=table, text=text):
                    limit = re.search(r"ISP 时钟须低于 ([\d.]+) (Hz|kHz|MHz)", warning)
                    self.assertIsNotNone(limit, warning)
                    self.assertAlmostEqual(float(limit.group(1)) * {"Hz": 1, "kHz": 1e3, "MHz": 1e6}[
                        limit.group(2)], hz / 4, delta=hz / 4000)
                    self.assertNotIn("「", warning)
        self.assertGreater(checked, 50)

    def test_the_atmega328p_names_16_khz_and_4_khz_for_its_slow_clocks_with_ckdiv8(self):
        rows = {r[2]: r for r in self.fuse_table("ATmega328P", "LOW") if r[1] == "BF"}
        self.assertIn("系统时钟 16 kHz", rows["23"][3])
        self.assertIn("16 kHz", rows["23"][4])
        self.assertIn("系统时钟 4.096 kHz", rows["25"][3])

    def test_no_warning_gives_avrdude_option_advice(self):
        for table in sorted({row["熔丝位表"] for row in self.rows}):
            with self.subTest(table=table):
                texts = self.db.execute("select 显示文本 || 信息 from %s"
                                        % gen_catalog.quote_identifier(table)).fetchall()
                self.assertFalse([t for (t,) in texts if "-B " in t or "-B" in t.split()])

    def test_the_atmega1284p_has_its_own_table_and_the_pb_parts_theirs_with_cfd(self):
        self.assertNotEqual(self.by_model["ATmega1284P"]["熔丝位表"],
                            self.by_model["ATmega128RFA1"]["熔丝位表"])
        for model, sibling in (("ATmega328PB", "ATmega328P"), ("ATmega324PB", "ATmega324PA")):
            with self.subTest(chip=model):
                own = self.fuse_table(model)
                self.assertTrue([r for r in own if r[3].startswith("CFD=1") and "时钟失效检测" in r[3]])
                # the sibling's texts, less the CFD rows and the full-swing crystal the PB
                # parts lack (CKSEL 0110 and 0111 are reserved there)
                full_swing = re.compile(r"CKSEL=011[01] ")
                self.assertEqual({r[3] for r in own if not r[3].startswith("CFD")
                                  and not full_swing.match(r[3])},
                                 {r[3] for r in self.fuse_table(sibling) if not full_swing.match(r[3])})
                pb_clock = [r for r in own if full_swing.match(r[3])]
                self.assertTrue(pb_clock and all("保留值" in r[3] and r[4] for r in pb_clock))

    def test_a_chip_of_a_named_byte_never_has_an_empty_factory_value(self):
        # An empty factory value reads as 0: the factory button would program every named bit.
        for row in self.rows:
            rows = self.db.execute("select distinct 操作位 from %s where 熔丝保密位 = 'FUSE'"
                                   % gen_catalog.quote_identifier(row["熔丝位表"])).fetchall()
            for (byte,) in rows:
                field = {"LOW": "默认低熔丝位", "HIGH": "默认高熔丝位", "EXT": "默认扩展熔丝位",
                         "LOCK": "默认保密位"}[byte]
                with self.subTest(chip=row["芯片型号"], byte=byte):
                    self.assertNotEqual(row[field], "")

    def test_the_model_list_shows_chips_in_natural_order(self):
        # The program lists the models last record first.
        for kind, models in (("ATmega", ["ATmega8", "ATmega16", "ATmega48", "ATmega328P",
                                         "ATmega2560"]),
                             ("ATtiny", ["ATtiny4", "ATtiny13", "ATtiny85", "ATtiny2313"])):
            shown = [r["芯片型号"] for r in reversed(self.rows) if r["kind"] == kind]
            with self.subTest(kind=kind):
                self.assertEqual([m for m in shown if m in models], models)

    def test_programmers_come_in_the_users_order_with_their_ports_and_speeds(self):
        programmers = [n for (n,) in self.db.execute("select 编程器型号 from 编程器型号")]
        self.assertEqual(programmers[:9], ["usbasp", "usbtiny", "avrisp2", "stk500v2", "stk500v1",
                                           "arduino", "avr910", "butterfly", "ponyser"])
        # USBasp's clock steps fast to slow: the fourth, selected after every programmer pick,
        # is below a quarter of a factory-new chip's 1 MHz.
        self.assertEqual(speeds_of(self.db, "usb"),
                         ["1500kHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz", "16kHz",
                          "8kHz", "4kHz", "2kHz", "1kHz", "500Hz"])
        self.assertEqual(speeds_of(self.db, "serial"),
                         ["9600", "19200", "57600", "115200", "230400"])
        for name, port_type in self.db.execute("select 编程器型号, 端口选择 from 编程器型号"):
            with self.subTest(programmer=name):
                ports = self.db.execute("select 端口 from %s" % gen_catalog.quote_identifier(
                    port_type + "端口")).fetchall()
                speeds = self.db.execute("select 端口速度 from %s" % gen_catalog.quote_identifier(
                    port_type + "端口速度")).fetchall()
                self.assertTrue(ports)
                self.assertGreaterEqual(len(speeds), 4)
        self.assertEqual([p for (p,) in self.db.execute("select 端口 from usb端口")], ["usb"])

    def test_quoted_names_and_values_survive_sql_unchanged(self):
        db = sqlite3.connect(":memory:")
        for text in ['plain', "it's", 'say "hi"', "'; DROP TABLE x; --", '"", \'\'', "50%_"]:
            with self.subTest(text=text):
                name = gen_catalog.quote_identifier(text)
                db.execute("create table %s (%s TEXT)" % (name, name))
                db.execute("insert into %s values (%s)" % (name, gen_catalog.quote_literal(text)))
                self.assertEqual(db.execute("select * from %s" % name).fetchall(), [(text,)])
                db.execute("drop table %s" % name)


def missing_tools():
    """The tools configure found that are gone now, each with what it is."""
    wanted = [(AVRDUDE, "avrdude", os.X_OK), (AVRDUDE_CONF, "avrdude.conf", os.R_OK),
              (AVR_GCC, "avr-gcc", os.X_OK),
              (os.path.join(AVR_INCLUDE, "avr", "io.h"), "avr-libc's headers", os.R_OK)]
    return ["%s (%s)" % (path, what) for path, what, mode in wanted if not os.access(path, mode)]


def main():
    missing = missing_tools()
    if missing:
        print("missing since the build was configured: " + ", ".join(missing)
              + "; bash tools/setup-debian.sh installs them")
        return 1
    case = sys.argv[7]
    suite = unittest.defaultTestLoader.loadTestsFromName(case, sys.modules[__name__])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    if not result.wasSuccessful() or result.skipped or not result.testsRun:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
