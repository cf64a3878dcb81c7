<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutFacts</name>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>正在询问 avrdude……</source>
        <translation>asking avrdude…</translation>
    </message>
    <message>
        <source>未知（avrdude 没有回答版本）</source>
        <translation>unknown (avrdude gave no version)</translation>
    </message>
    <message>
        <source>%1 生成，来自 %2 的 avrdude.conf</source>
        <translation>generated %1 from the avrdude.conf of %2</translation>
    </message>
    <message>
        <source>%1（%2 %3，%4）</source>
        <translation>%1 (%2 %3, %4)</translation>
    </message>
    <message>
        <source>程序版本</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Qt 版本</source>
        <translation>Qt version</translation>
    </message>
    <message>
        <source>avrdude 版本</source>
        <translation>avrdude version</translation>
    </message>
    <message>
        <source>器件目录</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>目录文件</source>
        <translation>Catalogue file</translation>
    </message>
    <message>
        <source>程序文件夹</source>
        <translation>Program folder</translation>
    </message>
    <message>
        <source>数据文件夹</source>
        <translation>Data folder</translation>
    </message>
    <message>
        <source>操作系统</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>avrpilot 是自由软件：可以按自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由你选择）任何更新的版本（GPL-3.0-or-later）再发布和修改它。</source>
        <translation>avrpilot is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>avrdude 按 GNU 通用公共许可证第 2 版或任何更新的版本（GPL-2.0-or-later）发布；avrpilot 把它作为单独的程序运行。</source>
        <translation>avrdude is released under the GNU General Public License, version 2 or any later version (GPL-2.0-or-later); avrpilot runs it as a separate program.</translation>
    </message>
    <message>
        <source>Qt 按 GNU 宽通用公共许可证第 3 版（LGPL-3.0）发布。</source>
        <translation>Qt is released under the GNU Lesser General Public License, version 3 (LGPL-3.0).</translation>
    </message>
    <message>
        <source>器件目录取自 avrdude 的 avrdude.conf（GPL-2.0-or-later）和 avr-libc 的头文件（BSD-3-Clause）。</source>
        <translation>The catalogue is taken from avrdude&apos;s avrdude.conf (GPL-2.0-or-later) and avr-libc&apos;s headers (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>最近一次运行记录（avrdude.log）：</source>
        <translation>Last run record (avrdude.log):</translation>
    </message>
    <message>
        <source>（没有记录）</source>
        <translation>(no record)</translation>
    </message>
</context>
</TS>
